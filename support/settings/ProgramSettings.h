#pragma once

// The one record of what the program keeps between runs: the window's bounds and the list file
// worked with last and the recent list files. It is read from the
// settings file once at start and written into it once at close; its keys are those of
// SettingsKeys.h.

#include "settings/RecentFiles.h"
#include "settings/WindowSettings.h"

class IniFile;

struct ProgramSettings {
    WindowSettings window;
    RecentFiles recent;

    static ProgramSettings Load(const IniFile& settings);
    // Raises IniWriteError for a list file's path that cannot stand on one line.
    void Save(IniFile& settings) const;
};
