/*
 * Loads and saves a window's position, its size and a list file path through an IniFile the caller
 * supplies. Each value is optional both ways: a missing key loads as nothing, and a value that is
 * nothing is not written, which leaves its key alone. Numbers are limited on loading, not on
 * saving.
 */
#include "placement/WindowSettings.h"

#include "platform/IniFile.h"

namespace {

// Plain character pointers let the keys be constexpr; the QStrings are made at each use.
struct Key {
    const char* section;
    const char* name;
    QString Section() const { return QString::fromLatin1(section); }
    QString Name() const { return QString::fromLatin1(name); }
};

constexpr Key kLeft{"FORM", "Left"};
constexpr Key kTop{"FORM", "Top"};
constexpr Key kWidth{"FORM", "Width"};
constexpr Key kHeight{"FORM", "Height"};
constexpr Key kListFile{"OPTIONS", "SettingsFN"};

// Read whole: a path the program remembered comes back as it was (the longest there is on any
// system the program runs on is 32,767 characters).
std::optional<QString> ReadPath(const IniFile& ini, const Key& key) {
    return ini.ReadOptionalString(key.Section(), key.Name(), 32767);
}

std::optional<int> ReadPlacement(const IniFile& ini, const Key& key, int lowest) {
    const std::optional<qint32> value = ini.ReadOptionalInteger(key.Section(), key.Name());
    if (!value)
        return std::nullopt;
    // A stored width of -5 loads as 0. Left and top may go down to -PlacementLimit, since a
    // monitor can lie left of or above the primary one.
    return qBound(lowest, int(*value), WindowSettings::PlacementLimit);
}

} // namespace

WindowSettings WindowSettings::Load(const IniFile& ini) {
    WindowSettings settings;
    settings.left = ReadPlacement(ini, kLeft, -PlacementLimit);
    settings.top = ReadPlacement(ini, kTop, -PlacementLimit);
    settings.width = ReadPlacement(ini, kWidth, 0);
    settings.height = ReadPlacement(ini, kHeight, 0);
    settings.listFile = ReadPath(ini, kListFile);
    return settings;
}

void WindowSettings::Save(IniFile& ini) const {
    const auto writeInteger = [&ini](const Key& key, std::optional<int> value) {
        if (value)
            ini.WriteInteger(key.Section(), key.Name(), *value);
    };
    writeInteger(kLeft, left);
    writeInteger(kTop, top);
    writeInteger(kWidth, width);
    writeInteger(kHeight, height);
    if (listFile)
        ini.WriteString(kListFile.Section(), kListFile.Name(), *listFile);
}
