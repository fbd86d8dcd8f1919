#include "settings/ProgramSettings.h"

ProgramSettings ProgramSettings::Load(const IniFile& settings) {
    return {WindowSettings::Load(settings), RecentFiles::Load(settings)};
}

void ProgramSettings::Save(IniFile& settings) const {
    window.Save(settings);
    recent.Save(settings);
}
