// The known folders on Windows, as the shell gives them.

#include "platform/uKnownFolders.h"

namespace uKnownFolders {

namespace {

// The shell's number of the folder, or -1 for none. Written before the shell's header, whose
// macros of the same names would replace the program's.
int ShellNumber(SpecialFolder folder) {
    switch (folder) {
    case CSIDL_PERSONAL:
        return 0x0005;
    case CSIDL_LOCAL_APPDATA:
        return 0x001C;
    case CSIDL_COMMON_APPDATA:
        return 0x0023;
    }
    return -1;
}

} // namespace

} // namespace uKnownFolders

#include <shlobj.h>
#include <windows.h>

// The numbers above are the shell's own.
static_assert(CSIDL_PERSONAL == 0x0005 && CSIDL_LOCAL_APPDATA == 0x001C &&
              CSIDL_COMMON_APPDATA == 0x0023);

namespace uKnownFolders {

QString SystemFolder(SpecialFolder csidl) {
    const int number = ShellNumber(csidl);
    wchar_t path[523] = {};
    if (number < 0 || !SHGetSpecialFolderPathW(nullptr, path, number, FALSE))
        return QString();
    return QString::fromWCharArray(path);
}

// Windows gives the profile's folders itself.
void MakeHomeAbsolute() {}

} // namespace uKnownFolders
