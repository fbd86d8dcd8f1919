/*
 * Holds back size and position requests until the window's first expose, then hands them over once
 * through Exposed. FrameKnown splits the behaviour: before it, requests are stored; after it,
 * AskEdges answers at once and AskSize keeps nothing.
 */
#include "placement/OuterPlacement.h"

#include <utility>

bool OuterPlacement::PlausibleFrame(const QRect& frameGeometry, const QRect& clientGeometry) {
    constexpr int kWidestSide = 256;
    // A frame starting at x 92 around a client area at x 100 has a left side of 8. QRect's right()
    // and bottom() are one short of the true edge on both rectangles, so those differences come
    // out exact too.
    const int sides[] = {clientGeometry.left() - frameGeometry.left(),
                         clientGeometry.top() - frameGeometry.top(),
                         frameGeometry.right() - clientGeometry.right(),
                         frameGeometry.bottom() - clientGeometry.bottom()};
    bool any = false;
    for (const int side : sides) {
        if (side < 0 || side > kWidestSide)
            return false;
        any = any || side > 0;
    }
    return any;
}

QRect OuterPlacement::Reported(const QRect& frameGeometry) const {
    QRect bounds = frameGeometry;
    if (m_left)
        bounds.moveLeft(*m_left);
    if (m_top)
        bounds.moveTop(*m_top);
    return bounds;
}

void OuterPlacement::AskSize(const QSize& outer) {
    if (!m_frameKnown)
        m_size = outer;
}

std::optional<QPoint> OuterPlacement::AskEdges(std::optional<int> left, std::optional<int> top,
                                               const QRect& current) {
    if (!left && !top)
        return std::nullopt;
    if (m_frameKnown)
        return QPoint(left.value_or(current.left()), top.value_or(current.top()));
    if (left)
        m_left = left;
    if (top)
        m_top = top;
    // The first edge waits for the second: asking for left 10 returns nothing, and asking for top
    // 20 later returns (10, 20). Both stay stored, so Exposed gives the place again.
    if (m_left && m_top)
        return QPoint(*m_left, *m_top);
    return std::nullopt;
}

void OuterPlacement::NoteFit() {
    if (!m_frameKnown && m_left.has_value() != m_top.has_value())
        m_refit = true;
}

OuterPlacement::Pending OuterPlacement::Exposed(const QRect& frameGeometry) {
    Pending pending;
    if (m_frameKnown)
        return pending;
    m_frameKnown = true;
    pending.size = std::exchange(m_size, std::nullopt);
    // An edge nobody asked for stays where the window system put it.
    if (m_left || m_top)
        pending.place =
            QPoint(m_left.value_or(frameGeometry.left()), m_top.value_or(frameGeometry.top()));
    m_left.reset();
    m_top.reset();
    pending.refit = std::exchange(m_refit, false);
    return pending;
}
