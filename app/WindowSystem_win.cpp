// Windows always frames and places its windows itself.

#include "WindowSystem.h"

namespace WindowSystem {

bool WindowManagerRunning() {
    return true;
}

bool PrintDialogNeedsAPrinter() {
    return true;
}

} // namespace WindowSystem
