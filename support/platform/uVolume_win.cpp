// The drive that holds a path answers GetVolumeInformationW on its root ("C:\", or
// "\\server\share\").

#include "platform/uVolume.h"

#include <QDir>
#include <QStorageInfo>
#include <windows.h>

namespace uVolume {

bool Label(const QString& existingPath, QString& label) {
    QString root = QDir::toNativeSeparators(QStorageInfo(existingPath).rootPath());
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
