#pragma once

// A window's outer bounds (frame included) as the program asks for them. Until the window
// system has placed the window and drawn its frame, Qt's idea of where the window is is not
// where it will be, and Qt sizes the client area: what is asked for then is kept, reported as
// the window's bounds, and made good when the window is first exposed.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class OuterPlacement {
public:
    bool FrameKnown() const { return m_frameKnown; }

    // Whether a frame around the client area, as Qt reports the two, is one a window manager
    // draws: no side negative or wider than any title bar, and not none at all. While the
    // window manager is still putting its frame around the window, Qt can report one that is
    // not (a side of -536 pixels was seen under load); the frame is not known from that.
    static bool PlausibleFrame(const QRect& frameGeometry, const QRect& clientGeometry);

    // The bounds to report for Qt's frame geometry: an edge asked for and not yet made good
    // stands in place of Qt's.
    QRect Reported(const QRect& frameGeometry) const;

    // Keeps a size asked for before the frame is known.
    void AskSize(const QSize& outer);

    // Where to move now, if anywhere. With the frame known: the edges given, the others where
    // they are. Before: once both edges have been asked for; with one only, a move would also
    // set the other, which is the window system's to choose.
    std::optional<QPoint> AskEdges(std::optional<int> left, std::optional<int> top,
                                   const QRect& current);

    // Notes a fit to the screen made before the frame is known.
    void NoteFit();

    // What to make good at the first expose, from the window's frame geometry then.
    struct Pending {
        std::optional<QSize> size;
        std::optional<QPoint> place;
        bool refit = false; // a fit saw a stale edge: fit again
    };
    Pending Exposed(const QRect& frameGeometry);

private:
    bool m_frameKnown = false;
    std::optional<QSize> m_size;
    std::optional<int> m_left;
    std::optional<int> m_top;
    bool m_refit = false;
};
