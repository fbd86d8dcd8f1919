#include "settings/RecentFiles.h"

#include "platform/IniFile.h"
#include "settings/SettingsKeys.h"

#include <algorithm>

namespace {

const QString kSection = QString::fromLatin1(SettingsKeys::RecentFilesSection);

QString KeyOf(int place) {
    return QString::fromLatin1(SettingsKeys::RecentFileName).arg(place);
}

} // namespace

RecentFiles RecentFiles::Load(const IniFile& ini) {
    RecentFiles recent;
    for (int place = 1; place <= Kept; ++place) {
        const QString path =
            ini.ReadString(kSection, KeyOf(place), QString(), SettingsKeys::LongestPath);
        if (path.isEmpty())
            continue;
        recent.m_placesInFile = place;
        if (!recent.m_files.contains(path))
            recent.m_files << path;
    }
    return recent;
}

void RecentFiles::Save(IniFile& ini) const {
    if (!m_changed)
        return;
    const int places = std::max(int(m_files.size()), m_placesInFile);
    for (int place = 1; place <= places; ++place)
        ini.WriteString(kSection, KeyOf(place), m_files.value(place - 1));
}

void RecentFiles::Add(const QString& path) {
    if (path.isEmpty() || !IniFile::CanHoldValue(path))
        return;
    if (!m_files.isEmpty() && m_files.constFirst() == path)
        return;
    m_files.removeAll(path);
    m_files.prepend(path);
    m_files = m_files.mid(0, Kept);
    m_added.removeAll(path);
    m_added.prepend(path);
    m_changed = true;
}

void RecentFiles::Clear() {
    m_changed = m_changed || !m_files.isEmpty();
    m_files.clear();
    m_added.clear();
    m_cleared = true;
}

RecentFiles RecentFiles::MergedWith(const RecentFiles& theirs) const {
    if (!m_changed)
        return theirs;
    RecentFiles merged = theirs;
    merged.m_files.clear();
    for (const QString& path : m_added + (m_cleared ? QStringList() : theirs.m_files))
        if (!merged.m_files.contains(path) && merged.m_files.size() < Kept)
            merged.m_files << path;
    merged.m_placesInFile = Kept; // every place: none of this list's own writes stays
    merged.m_changed = true;
    return merged;
}
