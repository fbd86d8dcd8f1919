#pragma once

// The file system that holds a path, as the system reports on it: one file per platform
// (uVolume_posix.cpp, uVolume_win.cpp).

#include <QString>

namespace uVolume {

// True when the system can report on the file system holding `existingPath` (which exists);
// `label` is then its label where the system gives one, else empty.
bool Label(const QString& existingPath, QString& label);

} // namespace uVolume
