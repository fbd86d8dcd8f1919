#pragma once

// The window's outer place and size and the list file used last, as the settings file keeps
// them (keys in SettingsKeys.h).

#include <QString>
#include <optional>

class IniFile;

struct WindowSettings {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<QString> listFile;

    // A missing key, or a placement value that does not convert, stays empty. Placement values
    // are brought within +-PlacementLimit (sizes within 0 and it), far off any screen but safe
    // to compute with; the list file's path is read whole, as it was written.
    static constexpr int PlacementLimit = 32767; // what X11 can hold
    static WindowSettings Load(const IniFile& settings);
    // Writes each value that is there into the settings, in the order above; raises
    // IniWriteError for a list file's path that cannot stand on one line.
    void Save(IniFile& settings) const;
};
