#pragma once

// The user's standard folders, each ending in the path separator so that a file name can be
// appended directly; the empty text when a folder cannot be had. Nothing is created.

#include <QString>

namespace uKnownFolders {

// The folders the program asks for, named as the Windows shell names them: on Windows the
// shell's folders (the shell's own numbers for them are the Windows file's), elsewhere the XDG
// folders named beside them. Any other value is no folder.
enum SpecialFolder : int {
    CSIDL_PERSONAL,       // Documents: the XDG documents folder
    CSIDL_LOCAL_APPDATA,  // the XDG configuration home, known even before it exists
    CSIDL_COMMON_APPDATA, // the first folder of $XDG_CONFIG_DIRS
};

// Selects the shared application-data folder; the program always uses the user's own.
extern bool UseCommonAppData;

QString GetSpecialFolder(SpecialFolder csidl);
// The folder as the system gives it, without a final separator, or empty (one file per
// platform: uKnownFolders_posix.cpp, uKnownFolders_win.cpp).
QString SystemFolder(SpecialFolder csidl);
QString GetAppDataFolderFor(bool common);
QString GetAppDataFolder();
QString GetDocumentsFolder();
// Documents, or the home folder where there is none: never empty, so that no file of the
// user's is looked for relative to the working folder.
QString GetDocumentsOrHomeFolder();

// A home folder that is no absolute path (a relative or empty HOME) would put the settings and
// the list file wherever the program was started: the account's home folder, as the system's
// user database has it, takes its place, for the whole program. Nothing changes on Windows.
void MakeHomeAbsolute();

} // namespace uKnownFolders
