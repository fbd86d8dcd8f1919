/*
 * Picks the rectangle a window must stay in and pulls its bounds inside. Shrinking comes before
 * moving, because the moves depend on the final size.
 */
#include "placement/ScreenFit.h"

#include <algorithm>

namespace ScreenFit {

QRect FitTarget(const ScreenArea& screens) {
    return screens.monitorCount == 1 ? screens.workArea : screens.desktop;
}

QRect FitRect(QRect window, const QRect& target, const QSize& minimum) {
    // Right and bottom are exclusive here, as the window system counts them.
    const int targetRight = target.x() + target.width();
    const int targetBottom = target.y() + target.height();
    if (target.height() < window.height())
        window.setHeight(std::max(target.height(), minimum.height()));
    if (target.width() < window.width())
        window.setWidth(std::max(target.width(), minimum.width()));
    if (targetBottom < window.y() + window.height())
        window.moveTop(targetBottom - window.height());
    if (window.y() < target.y())
        window.moveTop(target.y());
    // With a target from 0 to 1920, a window 1200 wide at x 900 would end at 2100, so it moves to
    // 1920 - 1200 = 720.
    if (targetRight < window.x() + window.width())
        window.moveLeft(targetRight - window.width());
    if (window.x() < target.x())
        window.moveLeft(target.x());
    return window;
}

} // namespace ScreenFit
