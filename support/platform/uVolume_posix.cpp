#include "platform/uVolume.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace uVolume {

bool Label(const QString& existingPath, QString& label) {
    const QStorageInfo volume(existingPath);
    if (!volume.isValid()) {
        // No mount the system lists holds the path, as in a chroot whose root is no mount
        // point: a path that is there is on a volume that is there, without a name.
        label.clear();
        return QFileInfo::exists(existingPath);
    }
    if (!volume.isReady())
        return false;
    label = volume.name();
    return true;
}

QString ShareRoot(const QString&) {
    return QString(); // a network file system is mounted into the one tree
}

} // namespace uVolume
