// The known folders on Linux and other XDG desktops.

#include "platform/uKnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace uKnownFolders {

namespace {

QString ExistingFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

QString FirstConfigDir() {
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    const QString first = dirs.section(u':', 0, 0);
    return first.isEmpty() ? QStringLiteral("/etc/xdg") : first;
}

} // namespace

QString SystemFolder(SpecialFolder csidl) {
    switch (csidl) {
    case CSIDL_PERSONAL:
        return ExistingFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case CSIDL_LOCAL_APPDATA:
        // Always known, so that the settings never land in the current directory.
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case CSIDL_COMMON_APPDATA:
        return ExistingFolder(FirstConfigDir());
    default:
        return QString();
    }
}

void MakeHomeAbsolute() {
    if (QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        return;
    const passwd* account = ::getpwuid(::getuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/')
        qputenv("HOME", account->pw_dir);
}

} // namespace uKnownFolders
