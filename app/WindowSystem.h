#pragma once

// What the window system tells about itself, one file per platform (WindowSystem_xcb.cpp,
// WindowSystem_win.cpp).

namespace WindowSystem {

// Whether a window manager runs, which frames and places the program's windows. False only
// where the window system says that none does (an X server without one), so that nothing will
// frame the window until one starts.
bool WindowManagerRunning();

// Whether the system's print dialog needs a printer to show at all. Windows' own dialog does
// nothing without one; Qt's dialog elsewhere offers printing to a PDF file without any.
bool PrintDialogNeedsAPrinter();

} // namespace WindowSystem
