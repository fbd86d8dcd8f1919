// Windows keeps named pipes and sockets out of the file system, and its read-only mark denies
// neither reading a file nor making one in a folder.

#include "OddFiles.h"

namespace TestSupport {

bool MakeNamedPipe(const QString&) {
    return false;
}

bool MakeSocketFile(const QString&) {
    return false;
}

bool PermissionsCanDenyAccess() {
    return false;
}

} // namespace TestSupport
