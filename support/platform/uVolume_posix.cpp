#include "platform/uVolume.h"

#include <QStorageInfo>

namespace uVolume {

bool Label(const QString& existingPath, QString& label) {
    const QStorageInfo volume(existingPath);
    if (!volume.isValid() || !volume.isReady())
        return false;
    label = volume.name();
    return true;
}

QString ShareRoot(const QString&) {
    return QString(); // a network file system is mounted into the one tree
}

} // namespace uVolume
