/*
 * Keeps two optional folder paths as keys in one section of an INI file. An empty stored value
 * loads as no folder at all.
 */
#include "placement/DialogFolders.h"

#include "platform/IniFile.h"

namespace {

const QString kSection = QStringLiteral("Folders");
const QString kChirpCsv = QStringLiteral("ChirpCsv");
const QString kChannelCard = QStringLiteral("ChannelCard");

std::optional<QString> ReadFolder(const IniFile& ini, const QString& key) {
    std::optional<QString> folder = ini.ReadOptionalString(kSection, key, 32767);
    if (folder && folder->isEmpty())
        folder.reset();
    return folder;
}

// A folder that is unset, or that the INI format cannot hold, is skipped without touching the key,
// so what was stored there earlier stays.
void WriteFolder(IniFile& ini, const QString& key, const std::optional<QString>& folder) {
    if (folder && IniFile::CanHoldValue(*folder))
        ini.WriteString(kSection, key, *folder);
}

} // namespace

DialogFolders DialogFolders::Load(const IniFile& ini) {
    return {ReadFolder(ini, kChirpCsv), ReadFolder(ini, kChannelCard)};
}

void DialogFolders::Save(IniFile& ini) const {
    WriteFolder(ini, kChirpCsv, chirpCsv);
    WriteFolder(ini, kChannelCard, channelCard);
}
