#pragma once

// The keys of the program's first settings, with their sections and what a missing key means:
// they keep their sections and names. Every later setting is declared where it is used
// (Setting.h), in a section of its own.

#include <QString>

namespace SettingsKeys {

struct Key {
    const char* section;
    const char* name;
    QString Section() const { return QString::fromLatin1(section); }
    QString Name() const { return QString::fromLatin1(name); }
};

// The window's outer bounds; missing, the window system's place and the window's own size.
constexpr Key Left{"FORM", "Left"};
constexpr Key Top{"FORM", "Top"};
constexpr Key Width{"FORM", "Width"};
constexpr Key Height{"FORM", "Height"};
// The list file worked with last; missing, "Quarn_RadioFreq.cfg" in Documents
// (SettingsStore::DefaultListFile).
constexpr Key ListFile{"OPTIONS", "SettingsFN"};
// Open Recent: "File1" to "File8", newest first; missing, none.
constexpr const char* RecentFilesSection = "Recent Files";
constexpr const char* RecentFileName = "File%1";

// The longest path there is on any system the program runs on: a path is read back whole.
constexpr int LongestPath = 32767;

} // namespace SettingsKeys
