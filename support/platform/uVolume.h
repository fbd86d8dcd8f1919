#pragma once

// The file system that holds a path, as the system reports on it: one file per platform
// (uVolume_posix.cpp, uVolume_win.cpp).

#include <QString>

namespace uVolume {

// True when the system can report on the file system holding `existingPath` (which exists);
// `label` is then its label where the system gives one, else empty.
bool Label(const QString& existingPath, QString& label);

// The root of the network share that holds `path` ("\\server\share\" on Windows), which is as
// far up as the drive check may look for an existing folder: above it lies no folder of the
// share, and a share that does not answer must not be taken for the current drive. Empty for
// a path on no share, and where the system has no such paths.
QString ShareRoot(const QString& path);

} // namespace uVolume
