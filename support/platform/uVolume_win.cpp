// The drive that holds a path answers GetVolumeInformationW on its root ("C:\", or
// "\\server\share\").

#include "platform/uVolume.h"

#include <QDir>
#include <QStorageInfo>
#include <windows.h>

namespace uVolume {

QString ShareRoot(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    // "\\server\share\..." or "\\?\UNC\server\share\..."; "\\?\C:\" and "\\.\" name no share.
    const QString longPrefix = QStringLiteral("\\\\?\\UNC\\");
    qsizetype start = 0;
    if (native.startsWith(longPrefix, Qt::CaseInsensitive))
        start = longPrefix.size();
    else if (native.startsWith(QStringLiteral("\\\\")) &&
             !native.startsWith(QStringLiteral("\\\\?\\")) &&
             !native.startsWith(QStringLiteral("\\\\.\\")))
        start = 2;
    else
        return QString();
    const qsizetype serverEnd = native.indexOf(u'\\', start);
    if (serverEnd <= start)
        return QString();
    const qsizetype shareEnd = native.indexOf(u'\\', serverEnd + 1);
    if (shareEnd == serverEnd + 1)
        return QString();
    return (shareEnd < 0 ? native : native.left(shareEnd)) + u'\\';
}

bool Label(const QString& existingPath, QString& label) {
    // A share's root is asked directly: QStorageInfo would look into the share first.
    const QString share = ShareRoot(existingPath);
    QString root =
        share.isEmpty() ? QDir::toNativeSeparators(QStorageInfo(existingPath).rootPath()) : share;
    if (root.isEmpty())
        return false;
    if (!root.endsWith(u'\\'))
        root += u'\\';
    wchar_t name[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(reinterpret_cast<const wchar_t*>(root.utf16()), name, MAX_PATH + 1,
                               nullptr, nullptr, nullptr, nullptr, 0))
        return false;
    label = QString::fromWCharArray(name);
    return true;
}

} // namespace uVolume
