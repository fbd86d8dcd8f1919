#include "platform/uKnownFolders.h"

#include "platform/uUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace uKnownFolders {

bool UseCommonAppData = false;

namespace {

QString ExistingFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

QString FirstConfigDir() {
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    const QString first = dirs.section(u':', 0, 0);
    return first.isEmpty() ? QStringLiteral("/etc/xdg") : first;
}

QString FolderPath(int csidl) {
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

} // namespace

QString GetSpecialFolder(int csidl) {
    try {
        return uUtility::AddPathDelim(QDir::toNativeSeparators(FolderPath(csidl)));
    } catch (...) {
        return QString(); // a folder lookup never fails loudly
    }
}

QString GetAppDataFolderFor(bool common) {
    return GetSpecialFolder(common ? CSIDL_COMMON_APPDATA : CSIDL_LOCAL_APPDATA);
}

QString GetAppDataFolder() {
    return GetAppDataFolderFor(UseCommonAppData);
}

QString GetDocumentsFolder() {
    return GetSpecialFolder(CSIDL_PERSONAL);
}

} // namespace uKnownFolders
