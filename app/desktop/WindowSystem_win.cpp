// Windows always frames and places its windows itself.

#include "desktop/WindowSystem.h"

#include <QDesktopServices>
#include <QUrl>

namespace WindowSystem {

bool WindowManagerRunning() {
    return true;
}

bool PrintDialogNeedsAPrinter() {
    return true;
}

// The shell says at once whether a program opened the page.
bool OpenPage(const QUrl& page, const std::function<void(const QString& why)>& /*notOpened*/) {
    return QDesktopServices::openUrl(page);
}

} // namespace WindowSystem
