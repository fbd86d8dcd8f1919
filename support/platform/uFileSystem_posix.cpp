// The text-file layer's system calls on Linux and other POSIX systems: errno and strerror, and
// chown.

#include "platform/uFileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace uFileSystem {

void ClearLastError() {
    errno = 0;
}

int LastError() {
    return errno;
}

QString ErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

int AccessDeniedCode() {
    return EACCES;
}

int NotARegularFileCode() {
    return EINVAL;
}

int IsADirectoryCode() {
    return EISDIR;
}

void RestoreOwner(const QString& path, uint owner, uint group) {
    const QFileInfo saved(path);
    if (saved.ownerId() == owner && saved.groupId() == group)
        return;
    const QByteArray native = QFile::encodeName(path);
    [[maybe_unused]] const int ignored = ::chown(native.constData(), owner, group);
}

bool ReplaceByRename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QByteArray NativeLineEnd() {
    return QByteArrayLiteral("\n");
}

} // namespace uFileSystem
