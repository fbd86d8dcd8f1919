#pragma once

// The user's standard folders, each ending in the path separator so that a file name can be
// appended directly; the empty text when a folder cannot be had. Nothing is created.

#include <QString>

namespace uKnownFolders {

// On Windows these are the shell's folders; elsewhere, the XDG folders named beside them.
constexpr int CSIDL_PERSONAL = 5;         // Documents: the XDG documents folder
constexpr int CSIDL_LOCAL_APPDATA = 0x1C; // the XDG configuration home, known even before it exists
constexpr int CSIDL_COMMON_APPDATA = 0x23; // the first folder of $XDG_CONFIG_DIRS

// Selects the shared application-data folder; the program always uses the user's own.
extern bool UseCommonAppData;

QString GetSpecialFolder(int csidl);
// The folder as the system gives it, without a final separator, or empty (one file per
// platform: uKnownFolders_posix.cpp, uKnownFolders_win.cpp).
QString SystemFolder(int csidl);
QString GetAppDataFolderFor(bool common);
QString GetAppDataFolder();
QString GetDocumentsFolder();
// Documents, or the home folder where there is none: never empty, so that no file of the
// user's is looked for relative to the working folder.
QString GetDocumentsOrHomeFolder();

} // namespace uKnownFolders
