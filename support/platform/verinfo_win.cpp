// The version block of the program's own file: its VERSIONINFO resource, read as the system
// reads it.

#include "platform/verinfo.h"

#include <vector>
#include <windows.h>

namespace verinfo {

std::optional<VersionBlock> ProgramVersionBlock() {
    std::vector<wchar_t> file(32768);
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
    if (length == 0 || length >= file.size())
        return std::nullopt;
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.data(), &unused);
    if (size == 0)
        return std::nullopt;
    // A block that is there but cannot be read still has its size: only its strings are missing.
    VersionBlock block;
    block.size = size;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(file.data(), 0, size, data.data()))
        return block;
    for (quint8 index = 1; !KeyName(index).isEmpty(); ++index) {
        const QString key = StringTablePath() + KeyName(index);
        const QString query = u'\\' + key;
        void* value = nullptr;
        UINT characters = 0;
        if (VerQueryValueW(data.data(), reinterpret_cast<const wchar_t*>(query.utf16()), &value,
                           &characters) &&
            value && characters > 0)
            block.strings.insert(key, QString::fromWCharArray(static_cast<const wchar_t*>(value)));
    }
    return block;
}

} // namespace verinfo
