#pragma once

// What the window system tells about itself, one file per platform (WindowSystem_posix.cpp,
// WindowSystem_win.cpp).

#include <QString>
#include <functional>

class QUrl;

namespace WindowSystem {

// Whether a window manager runs, which frames and places the program's windows. False only
// where the window system says that none does (an X server without one), so that nothing will
// frame the window until one starts.
bool WindowManagerRunning();

// Whether the system's print dialog needs a printer to show at all. Windows' own dialog does
// nothing without one; Qt's dialog elsewhere offers printing to a PDF file without any.
bool PrintDialogNeedsAPrinter();

// Opens a page in the desktop's browser: false when nothing could be started for it. Where the
// opener is a program that may end in failure after it started (xdg-open with no browser set),
// `notOpened` is called from the event loop when it does, with the reason.
bool OpenPage(const QUrl& page, const std::function<void(const QString& why)>& notOpened);

} // namespace WindowSystem
