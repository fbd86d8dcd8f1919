#include "platform/FilesSavedTogether.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/uFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kSaving = QStringLiteral(".quarn-saving");
const QString kReplaced = QStringLiteral(".quarn-replaced");
const QString kJournal = QStringLiteral(".quarn-journal");
const QByteArray kJournalHeading = QByteArrayLiteral("Quarn files saved together 1");
const QByteArray kJournalEnd = QByteArrayLiteral("end");

// The file a path stands for: a symbolic link's target (also one that is not there yet).
QString Resolved(const QString& path) {
    QFileInfo info(path);
    for (int links = 0; info.isSymLink() && links < 32; ++links)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

[[noreturn]] void RaiseLast(const QString& action, const QString& path) {
    const int code = uFileSystem::LastError();
    throw FileAccessError(code, action, path, uFileSystem::ErrorText(code));
}

void Rename(const QString& from, const QString& to, const QString& shown) {
    uFileSystem::ClearLastError();
    if (!uFileSystem::ReplaceByRename(from, to))
        RaiseLast(QCoreApplication::translate("TextFile", "Cannot save"), shown);
}

// What QSaveFile leaves of a temporary file of its own when the program ends while writing:
// "<name>.XXXXXX", six letters and digits.
QStringList SaveFileLeftovers(const QString& written) {
    const QFileInfo info(written);
    QStringList found;
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden))
        found << folder.filePath(name);
    return found;
}

// Removes what a save of `target` may have left beside it, and says so.
void RemoveLeftovers(const QString& target, QStringList& log) {
    // The journal's own temporary file stays where the system makes it by name (a file system
    // without anonymous temporary files, such as vfat) and the program was ended writing it.
    QStringList leftovers =
        SaveFileLeftovers(target + kSaving) + SaveFileLeftovers(target + kJournal);
    leftovers << target + kSaving << target + kReplaced;
    for (const QString& leftover : leftovers) {
        if (!QFileInfo(leftover).isFile())
            continue;
        if (QFile::remove(leftover))
            log << QCoreApplication::translate("TextFile",
                                               "Removed %1, left by a save that did not end")
                       .arg(QDir::toNativeSeparators(leftover));
        else
            log << QCoreApplication::translate(
                       "TextFile", "%1, left by a save that did not end, cannot be removed")
                       .arg(QDir::toNativeSeparators(leftover));
    }
}

struct JournalEntry {
    QString target;
    bool existed = false;
};

// The targets a whole journal names; nothing for one cut short (the save then changed no
// target yet).
std::optional<QList<JournalEntry>> ReadJournal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(qint64(1024) * 1024).split('\n');
    if (lines.size() < 3 || lines.first() != kJournalHeading)
        return std::nullopt;
    QList<JournalEntry> entries;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        if (lines.at(at) == kJournalEnd)
            return entries;
        const qsizetype tab = lines.at(at).indexOf('\t');
        if (tab != 1)
            return std::nullopt;
        entries.append({QString::fromUtf8(lines.at(at).mid(2)), lines.at(at).at(0) == '1'});
    }
    return std::nullopt;
}

// Puts every old file back in its place and takes every new one away. Answers whether all of
// it was done.
bool PutBack(const QList<JournalEntry>& entries, QStringList& log) {
    bool whole = true;
    for (const JournalEntry& entry : entries) {
        const QString kept = entry.target + kReplaced;
        if (QFileInfo(kept).isFile()) {
            uFileSystem::ClearLastError();
            if (!uFileSystem::ReplaceByRename(kept, entry.target)) {
                whole = false;
                log << QCoreApplication::translate("TextFile", "%1 cannot be put back as %2: %3")
                           .arg(QDir::toNativeSeparators(kept),
                                QDir::toNativeSeparators(entry.target),
                                uFileSystem::ErrorText(uFileSystem::LastError()));
            }
        } else if (!entry.existed && QFileInfo(entry.target).isFile() &&
                   !QFile::remove(entry.target)) {
            whole = false;
            log << QCoreApplication::translate(
                       "TextFile", "%1, new in a save that did not end, cannot be removed")
                       .arg(QDir::toNativeSeparators(entry.target));
        }
        QFile::remove(entry.target + kSaving);
    }
    return whole;
}

} // namespace

FilesSavedTogether::FilesSavedTogether(StepHook hook) : m_hook(std::move(hook)) {}

void FilesSavedTogether::Write(const QString& path, const QByteArray& bytes) {
    m_files.append({path, Resolved(path), bytes, false});
}

void FilesSavedTogether::Remove(const QString& path) {
    m_files.append({path, Resolved(path), std::nullopt, false});
}

void FilesSavedTogether::At(Step step, const QString& target) const {
    if (m_hook)
        m_hook(step, target);
}

void FilesSavedTogether::Commit() {
    if (m_files.isEmpty())
        return;
    QStringList paths;
    for (File& file : m_files) {
        try {
            TextFileWriter::CheckTarget(file.target);
        } catch (const FileAccessError& error) {
            throw error.For(file.shown);
        }
        file.existed = QFileInfo(file.target).isFile();
        paths << file.target;
    }
    Recover(paths); // an earlier save's leftovers first: their names are taken next
    const bool folderClosed = std::any_of(m_files.cbegin(), m_files.cend(), [](const File& file) {
        return !QFileInfo(QFileInfo(file.target).absolutePath()).isWritable();
    });
    const bool inPlace = std::all_of(m_files.cbegin(), m_files.cend(), [](const File& file) {
        return file.bytes && file.existed && QFileInfo(file.target).isWritable();
    });
    if (folderClosed && inPlace) {
        WriteInPlace();
        return;
    }

    try {
        for (const File& file : m_files) {
            if (!file.bytes)
                continue;
            try {
                TextFileWriter writer(file.target + kSaving);
                writer.Write(*file.bytes);
                writer.Commit();
            } catch (const FileAccessError& error) {
                throw error.For(file.shown); // the user's file, not the one written in its stead
            }
            if (file.existed)
                QFile::setPermissions(file.target + kSaving, QFileInfo(file.target).permissions());
        }
        At(Step::Written, m_files.first().target);
        // One file alone is replaced by one rename: there is no moment without it (another
        // instance reading the settings finds the old file or the new one), and nothing else
        // to keep together with it.
        if (m_files.size() == 1 && m_files.first().bytes) {
            const File& file = m_files.first();
            const QFileInfo old(file.target);
            const uint owner = old.ownerId();
            const uint group = old.groupId();
            Rename(file.target + kSaving, file.target, file.shown);
            if (file.existed)
                uFileSystem::RestoreOwner(file.target, owner, group);
            At(Step::Replaced, file.target);
            At(Step::Committed, file.target);
            return;
        }
        WriteJournal();
        At(Step::Journalled, m_files.first().target);
        for (const File& file : m_files) {
            if (file.existed) {
                Rename(file.target, file.target + kReplaced, file.shown);
                At(Step::KeptAside, file.target);
            }
        }
        for (const File& file : m_files) {
            if (file.bytes) {
                const QFileInfo old(file.target + kReplaced);
                Rename(file.target + kSaving, file.target, file.shown);
                if (file.existed)
                    uFileSystem::RestoreOwner(file.target, old.ownerId(), old.groupId());
                At(Step::Replaced, file.target);
            }
        }
        uFileSystem::ClearLastError();
        if (!QFile::remove(m_files.first().target + kJournal))
            RaiseLast(QCoreApplication::translate("TextFile", "Cannot save"),
                      m_files.first().target + kJournal);
    } catch (...) {
        // What cannot be put back now stays named in the journal, for the next save or read.
        RollBack();
        throw;
    }
    At(Step::Committed, m_files.first().target);
    // The old files now belong to no save; one that stays is removed at the next.
    for (const File& file : m_files)
        QFile::remove(file.target + kReplaced);
}

namespace {

void WriteWhole(const QString& path, const QByteArray& bytes) {
    TextFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

} // namespace

// Each file on its own, written over in place, whole or not at all: the companion of a plan
// first, the file the plan is named after last. A file that cannot be written puts the ones
// written before it back as they were, so that the files still belong together.
void FilesSavedTogether::WriteInPlace() {
    QList<QByteArray> old;
    for (const File& file : m_files) {
        QFile reading(file.target);
        uFileSystem::ClearLastError();
        if (!reading.open(QIODevice::ReadOnly))
            RaiseLast(QCoreApplication::translate("TextFile", "Cannot open"), file.shown);
        old << reading.readAll();
    }
    for (qsizetype at = m_files.size() - 1; at >= 0; --at) {
        try {
            WriteWhole(m_files.at(at).target, *m_files.at(at).bytes);
        } catch (const FileAccessError& error) {
            QStringList notBack;
            for (qsizetype written = m_files.size() - 1; written > at; --written) {
                try {
                    WriteWhole(m_files.at(written).target, old.at(written));
                } catch (const FileAccessError&) {
                    notBack << QDir::toNativeSeparators(m_files.at(written).shown);
                }
            }
            if (!notBack.isEmpty())
                throw SaveNotUndoneError(error.For(m_files.at(at).shown).message(), notBack);
            throw error.For(m_files.at(at).shown);
        }
    }
}

void FilesSavedTogether::WriteJournal() const {
    QByteArray journal = kJournalHeading + '\n';
    for (const File& file : m_files)
        journal += (file.existed ? "1\t" : "0\t") + file.target.toUtf8() + '\n';
    journal += kJournalEnd + '\n';
    TextFileWriter writer(m_files.first().target + kJournal);
    writer.Write(journal);
    writer.Commit();
}

void FilesSavedTogether::RollBack() const {
    QList<JournalEntry> entries;
    for (const File& file : m_files)
        entries.append({file.target, file.existed});
    QStringList log;
    if (PutBack(entries, log))
        QFile::remove(m_files.first().target + kJournal);
    for (const File& file : m_files)
        RemoveLeftovers(file.target, log);
}

QStringList FilesSavedTogether::Recover(const QStringList& paths) {
    QStringList log;
    if (paths.isEmpty())
        return log;
    QStringList targets;
    for (const QString& path : paths)
        targets << Resolved(path);
    const QString journal = targets.first() + kJournal;
    if (QFileInfo(journal).isFile()) {
        if (const std::optional<QList<JournalEntry>> entries = ReadJournal(journal)) {
            if (!PutBack(*entries, log))
                return log; // the journal stays, for the next try
            log << QCoreApplication::translate(
                       "TextFile", "A save of %1 that did not end was undone: its files are as "
                                   "they were before it")
                       .arg(QDir::toNativeSeparators(targets.first()));
            for (const JournalEntry& entry : *entries)
                if (!targets.contains(entry.target))
                    targets << entry.target;
        }
        QFile::remove(journal);
    }
    for (const QString& target : targets)
        RemoveLeftovers(target, log);
    return log;
}
