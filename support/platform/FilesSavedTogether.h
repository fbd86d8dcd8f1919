#pragma once

// Files that belong together (a list file and its companion), replaced as one: every new file
// is written whole beside its target before any target changes; then a journal beside the
// first file names the targets, each old file is kept aside, the new ones take their places,
// and the journal goes (that is when the save has happened), then the old files. A failure on
// the way puts every old file back. A save the system ended half way (a kill, a power cut) is
// undone or finished by Recover the next time the files are read or saved: the files on disk
// always belong together, the old ones or the new ones. A file saved alone (the settings file)
// is written whole beside itself and takes its place by one rename: it is never missing.
//
// The files it makes beside a target are named after it, with a suffix that is the program's
// own, so that it never takes a user's file for one of them:
//   <target>.quarn-saving    the new file, written whole   (QSaveFile's <...>.XXXXXX on the way)
//   <target>.quarn-replaced  the old file, kept until the save has happened
//   <first>.quarn-journal    the save under way
//
// A symbolic link is saved through: its target is replaced, the link stays. An old file's
// permissions, owner and group carry over. In a folder where no file can be made, files that
// are all there and writable are written in place, one after the other (nothing else can be
// done there). Raises FileAccessError; the files are then as they were.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class FilesSavedTogether {
public:
    // Where a save is, for a test to make it fail (by raising) or end there.
    enum class Step {
        Written,    // every new file written whole, no target changed
        Journalled, // the journal is there
        KeptAside,  // one old file kept aside (the path says which)
        Replaced,   // one new file in its target's place (the path says which)
        Committed,  // the journal is gone: the save has happened
    };
    using StepHook = std::function<void(Step, const QString& target)>;

    explicit FilesSavedTogether(StepHook hook = {});

    // The bytes the file at `path` is to hold.
    void Write(const QString& path, const QByteArray& bytes);
    // The file at `path` is to be gone (nothing when it is not there).
    void Remove(const QString& path);
    // Makes it so, all or nothing.
    void Commit();

    // Undoes or finishes a save of the files at `paths` (the first one first) that ended half
    // way, and removes what such a save left beside them. Answers what it did, a line each, for
    // the log; nothing when there was nothing to do. Raises nothing: what it cannot do, it says.
    static QStringList Recover(const QStringList& paths);

private:
    struct File {
        QString shown;                   // as given, for the error
        QString target;                  // symbolic links followed
        std::optional<QByteArray> bytes; // none: to be removed
        bool existed = false;
    };
    void WriteInPlace();
    void WriteJournal() const;
    void RollBack() const;
    void At(Step step, const QString& target) const;

    StepHook m_hook;
    QList<File> m_files;
};
