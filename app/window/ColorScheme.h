#pragma once

// The window follows the system's colour scheme: dark on a dark desktop, light on a light one,
// also when the user switches while the program runs. Qt gives its styles the system's palette;
// the one style that draws only light windows (Windows' "windowsvista", which Qt uses on
// Windows 10) gives way to Fusion while the scheme is dark.

class QApplication;

namespace ColorScheme {

void Follow(QApplication& application);

} // namespace ColorScheme
