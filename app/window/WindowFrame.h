#pragma once

// The main window's outer bounds, frame included, as the program reads and sets them: its
// minimum outer size, its fit onto the screen, and what is asked for before the window system
// has placed the window and drawn its frame, made good once that frame is known.

#include "placement/OuterPlacement.h"
#include "placement/ScreenFit.h"
#include "settings/WindowSettings.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

class WindowFrame : public QObject {
    Q_OBJECT
public:
    // Where the window is fitted; tests supply their own monitors.
    using ScreenProvider = std::function<ScreenFit::ScreenArea()>;

    WindowFrame(QWidget& window, const QSize& minimumOuterSize);
    void SetScreenProvider(ScreenProvider provider);

    QRect OuterBounds() const;
    void SetOuterBounds(const QRect& bounds);
    void SetOuterSize(const QSize& size);
    // Moves the edges given; an edge not given stays where it is, or where the window system
    // puts the window when it has not placed it yet.
    void MoveOuterEdges(std::optional<int> left, std::optional<int> top);
    // The place and size the settings kept, in the order they are applied: left, top, width,
    // height. A missing value keeps what the window has; a missing edge stays where the
    // window system puts the window.
    void Restore(const WindowSettings& saved);
    void FitToScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins Margins() const;
    QRect FrameGeometry() const;
    QSize FrameSize() const;
    void MoveFrameTo(const QPoint& place);
    void ApplySizeConstraints();
    bool FrameSeen() const;
    void WatchForFrame(QEvent::Type type);
    void LookForFrame();
    void FrameFound();

    QWidget& m_window;
    QSize m_minimumOuterSize;
    ScreenProvider m_screens;
    OuterPlacement m_placement;
    bool m_watchingNativeWindow = false;
    bool m_exposed = false; // the window has been exposed (its frame may still be unknown)
    QTimer m_lookAgain;     // until the frame is known, after the first expose
    int m_looksLeft = 0;
};
