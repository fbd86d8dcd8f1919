#include "platform/uKnownFolders.h"

#include "platform/uUtility.h"

#include <QDir>

namespace uKnownFolders {

bool UseCommonAppData = false;

QString GetSpecialFolder(SpecialFolder csidl) {
    try {
        return uUtility::AddPathDelim(QDir::toNativeSeparators(SystemFolder(csidl)));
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

QString GetDocumentsOrHomeFolder() {
    QString documents = GetDocumentsFolder();
    if (!documents.isEmpty())
        return documents;
    return uUtility::AddPathDelim(QDir::toNativeSeparators(QDir::homePath()));
}

} // namespace uKnownFolders
