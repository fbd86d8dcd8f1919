#include "settings/WindowSettings.h"

#include "platform/IniFile.h"
#include "settings/SettingsKeys.h"

namespace {

using SettingsKeys::Key;

// Read whole: a path the program remembered comes back as it was.
std::optional<QString> ReadPath(const IniFile& ini, const Key& key) {
    return ini.ReadOptionalString(key.Section(), key.Name(), SettingsKeys::LongestPath);
}

std::optional<int> ReadPlacement(const IniFile& ini, const Key& key, int lowest) {
    const std::optional<qint32> value = ini.ReadOptionalInteger(key.Section(), key.Name());
    if (!value)
        return std::nullopt;
    return qBound(lowest, int(*value), WindowSettings::PlacementLimit);
}

} // namespace

WindowSettings WindowSettings::Load(const IniFile& ini) {
    WindowSettings settings;
    settings.left = ReadPlacement(ini, SettingsKeys::Left, -PlacementLimit);
    settings.top = ReadPlacement(ini, SettingsKeys::Top, -PlacementLimit);
    settings.width = ReadPlacement(ini, SettingsKeys::Width, 0);
    settings.height = ReadPlacement(ini, SettingsKeys::Height, 0);
    settings.listFile = ReadPath(ini, SettingsKeys::ListFile);
    return settings;
}

void WindowSettings::Save(IniFile& ini) const {
    const auto writeInteger = [&ini](const Key& key, std::optional<int> value) {
        if (value)
            ini.WriteInteger(key.Section(), key.Name(), *value);
    };
    writeInteger(SettingsKeys::Left, left);
    writeInteger(SettingsKeys::Top, top);
    writeInteger(SettingsKeys::Width, width);
    writeInteger(SettingsKeys::Height, height);
    if (listFile)
        ini.WriteString(SettingsKeys::ListFile.Section(), SettingsKeys::ListFile.Name(), *listFile);
}
