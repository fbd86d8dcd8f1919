// The known folders on Windows, as the shell gives them.

#include "platform/uKnownFolders.h"

#include <shlobj.h>
#include <windows.h>

namespace uKnownFolders {

QString SystemFolder(int csidl) {
    wchar_t path[523] = {};
    if (!SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE))
        return QString();
    return QString::fromWCharArray(path);
}

} // namespace uKnownFolders
