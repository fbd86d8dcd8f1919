#pragma once

// The list files opened or saved last, newest first, kept in the settings file in a section of
// their own ("Recent Files", keys File1 to File8), beside the window's keys.

#include <QString>
#include <QStringList>

class IniFile;

class RecentFiles {
public:
    static constexpr int Kept = 8;

    // Empty values, repeats and paths past the eighth are passed over.
    static RecentFiles Load(const IniFile& settings);
    // Writes the section into the settings when the list changed since it was loaded, one key
    // per place (an emptied place keeps its key with an empty value).
    void Save(IniFile& settings) const;

    // Puts the path first; a path that cannot stand on one line of the file is not kept.
    void Add(const QString& path);
    void Clear();
    // This list's changes since it was loaded made to `theirs`, the list another instance left
    // in the file meanwhile: the paths added here first, then theirs (none of theirs after a
    // Clear here). Nothing changed here leaves theirs as it is.
    RecentFiles MergedWith(const RecentFiles& theirs) const;
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
    int m_placesInFile = 0; // keys the file holds values in
    bool m_changed = false;
    QStringList m_added;    // since the load, newest first
    bool m_cleared = false; // since the load
};
