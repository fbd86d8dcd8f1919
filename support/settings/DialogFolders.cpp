#include "settings/DialogFolders.h"

#include "platform/IniFile.h"
#include "settings/SettingsKeys.h"

namespace {

using SettingsKeys::Key;

std::optional<QString> ReadFolder(const IniFile& ini, const Key& key) {
    std::optional<QString> folder =
        ini.ReadOptionalString(key.Section(), key.Name(), SettingsKeys::LongestPath);
    if (folder && folder->isEmpty())
        folder.reset();
    return folder;
}

void WriteFolder(IniFile& ini, const Key& key, const std::optional<QString>& folder) {
    if (folder && IniFile::CanHoldValue(*folder))
        ini.WriteString(key.Section(), key.Name(), *folder);
}

} // namespace

DialogFolders DialogFolders::Load(const IniFile& ini) {
    return {ReadFolder(ini, SettingsKeys::ChirpCsvFolder),
            ReadFolder(ini, SettingsKeys::ChannelCardFolder)};
}

void DialogFolders::Save(IniFile& ini) const {
    WriteFolder(ini, SettingsKeys::ChirpCsvFolder, chirpCsv);
    WriteFolder(ini, SettingsKeys::ChannelCardFolder, channelCard);
}
