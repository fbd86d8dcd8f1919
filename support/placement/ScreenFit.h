#pragma once

// Pulling a window's outer bounds back inside a screen rectangle.

#include <QRect>
#include <QSize>

namespace ScreenFit {

// What the window system reports about the screens.
struct ScreenArea {
    int monitorCount = 1;
    QRect workArea; // the primary monitor less task bars and docks
    QRect desktop;  // the bounding rectangle of all monitors
};

// The rectangle a window is fitted into: the work area with one monitor, else the whole desktop.
QRect FitTarget(const ScreenArea& screens);

// Shrinks the window to the target where it is larger (never below `minimum`), then moves it
// up and left so that it ends inside; top and left are tested last and win when it cannot fit.
QRect FitRect(QRect window, const QRect& target, const QSize& minimum);

} // namespace ScreenFit
