// The text-file layer's system calls on Windows: GetLastError() and the system's message for
// it. Qt opens, reads and writes files with the Win32 calls, which leave errno alone.

#include "platform/uFileSystem.h"

#include <QDir>
#include <string>
#include <windows.h>

namespace uFileSystem {

void ClearLastError() {
    SetLastError(ERROR_SUCCESS);
}

int LastError() {
    return int(GetLastError());
}

QString ErrorText(int code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString words = QString::fromWCharArray(text, int(length)).trimmed(); // ends with CR LF
    LocalFree(text);
    return words.isEmpty() ? QStringLiteral("Unknown error %1").arg(code) : words;
}

int AccessDeniedCode() {
    return ERROR_ACCESS_DENIED;
}

int NotARegularFileCode() {
    return ERROR_INVALID_FUNCTION;
}

int IsADirectoryCode() {
    return ERROR_ACCESS_DENIED; // what CreateFileW answers for a folder
}

void RestoreOwner(const QString&, uint, uint) {
    // A replaced file is the saving user's on Windows; Qt has no owner ids to give back there.
}

bool ReplaceByRename(const QString& from, const QString& to) {
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    return MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

QByteArray NativeLineEnd() {
    return QByteArrayLiteral("\r\n");
}

} // namespace uFileSystem
