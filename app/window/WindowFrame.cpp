#include "window/WindowFrame.h"

#include "desktop/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// After the first expose, how often and how long the frame is looked for when no event tells
// of it: the window manager sets the frame's extents on its own time, and Qt learns of them
// without sending any event. A window system that draws no frame is looked at no longer.
constexpr int kLookIntervalMs = 20;
constexpr int kLooks = 500; // ten seconds

ScreenFit::ScreenArea SystemScreens() {
    ScreenFit::ScreenArea area;
    area.monitorCount = int(QGuiApplication::screens().size());
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        area.workArea = primary->availableGeometry();
        area.desktop = primary->virtualGeometry();
    }
    return area;
}

} // namespace

WindowFrame::WindowFrame(QWidget& window, const QSize& minimumOuterSize)
    : QObject(&window), m_window(window), m_minimumOuterSize(minimumOuterSize),
      m_screens(SystemScreens) {
    m_lookAgain.setInterval(kLookIntervalMs);
    connect(&m_lookAgain, &QTimer::timeout, this, &WindowFrame::LookForFrame);
    m_window.installEventFilter(this);
    ApplySizeConstraints();
}

void WindowFrame::SetScreenProvider(ScreenProvider provider) {
    m_screens = std::move(provider);
}

// The frame as the native window has it now, else as the widget last saw it. The widget keeps
// its own copy, taken once and then only at the window system's next move or resize: when Qt
// first reports margins that are no frame at all (a side of -599 pixels was seen before openbox
// had framed the window), that copy can stay wrong for good. Margins that are no frame count as
// none.
QMargins WindowFrame::Margins() const {
    const QRect client = m_window.geometry();
    const auto plausible = [&client](const QMargins& margins) {
        return OuterPlacement::PlausibleFrame(client.marginsAdded(margins), client);
    };
    const QWindow* native = m_window.windowHandle();
    if (native && native->handle() && plausible(native->frameMargins()))
        return native->frameMargins();
    const QRect frame = m_window.frameGeometry();
    const QMargins seen(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return plausible(seen) ? seen : QMargins();
}

QRect WindowFrame::FrameGeometry() const {
    return m_window.geometry().marginsAdded(Margins());
}

QSize WindowFrame::FrameSize() const {
    const QMargins margins = Margins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// Places the frame's corner at `place`: the client area goes inside the frame. (QWidget::move
// would use the widget's own copy of the frame.)
void WindowFrame::MoveFrameTo(const QPoint& place) {
    const QMargins margins = Margins();
    QRect client = m_window.geometry();
    client.moveTopLeft(place + QPoint(margins.left(), margins.top()));
    m_window.setGeometry(client);
}

// The limits are on the outer size; Qt takes them for the client area, so the frame, once the
// window system has drawn one, comes off.
void WindowFrame::ApplySizeConstraints() {
    const QSize clientMinimum = m_minimumOuterSize - FrameSize();
    if (m_window.minimumSize() != clientMinimum)
        m_window.setMinimumSize(clientMinimum);
}

bool WindowFrame::FrameSeen() const {
    return !Margins().isNull();
}

// The window's own moves, resizes and shows keep the limits right; the native window's exposes,
// moves and resizes tell when the frame may be known.
bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &m_window &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        ApplySizeConstraints();
        if (type == QEvent::Show && !m_watchingNativeWindow && m_window.windowHandle()) {
            m_watchingNativeWindow = true;
            m_window.windowHandle()->installEventFilter(this);
        }
    } else if (watched == m_window.windowHandle() && !m_placement.FrameKnown() &&
               (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)) {
        WatchForFrame(type);
    }
    return QObject::eventFilter(watched, event);
}

// The frame is known once the window is exposed and Qt has learnt its margins, which under a
// busy window manager can come after the first Expose, with no event to say so (and in between
// Qt can report margins that are no frame at all): from the first Expose on, every move and
// resize looks again, and so does a short timer until the frame is found. (A window system
// that draws no frame reports none: its outer bounds are the client's, and what was asked for
// was made at once.)
void WindowFrame::WatchForFrame(QEvent::Type type) {
    if (type == QEvent::Expose && !m_exposed) {
        m_exposed = true;
        // Without a window manager nothing frames the window: it is where it was asked to be.
        // One started later frames it where the user has put it meanwhile.
        if (!WindowSystem::WindowManagerRunning()) {
            FrameFound();
            return;
        }
        m_looksLeft = kLooks;
        m_lookAgain.start();
    }
    if (m_exposed && FrameSeen())
        QTimer::singleShot(0, this, [this] { LookForFrame(); });
}

void WindowFrame::LookForFrame() {
    if (m_placement.FrameKnown() || --m_looksLeft < 0) {
        m_lookAgain.stop();
        return;
    }
    if (FrameSeen()) {
        m_lookAgain.stop();
        FrameFound();
    }
}

// Until the frame is known the window system has not told Qt about it, and Qt places and sizes
// the client area instead. What was asked for then is made good now.
void WindowFrame::FrameFound() {
    const OuterPlacement::Pending pending = m_placement.Exposed(FrameGeometry());
    ApplySizeConstraints();
    if (pending.size && !m_window.isMaximized() && !m_window.isFullScreen())
        m_window.resize(*pending.size - FrameSize());
    if (pending.place)
        MoveFrameTo(*pending.place);
    if (pending.refit)
        FitToScreen();
}

QRect WindowFrame::OuterBounds() const {
    return m_placement.Reported(FrameGeometry());
}

void WindowFrame::SetOuterBounds(const QRect& bounds) {
    SetOuterSize(bounds.size());
    // Moved only when asked to: the first place is the window system's choice.
    const QRect current = OuterBounds();
    MoveOuterEdges(bounds.left() != current.left() ? std::optional(bounds.left()) : std::nullopt,
                   bounds.top() != current.top() ? std::optional(bounds.top()) : std::nullopt);
}

void WindowFrame::SetOuterSize(const QSize& size) {
    const QRect current = OuterBounds();
    const QSize outer = size.expandedTo(m_minimumOuterSize);
    m_placement.AskSize(outer);
    if (outer != current.size())
        m_window.resize(outer - FrameSize());
}

void WindowFrame::MoveOuterEdges(std::optional<int> left, std::optional<int> top) {
    if (const std::optional<QPoint> place = m_placement.AskEdges(left, top, OuterBounds()))
        MoveFrameTo(*place);
}

void WindowFrame::FitToScreen() {
    if (m_window.windowState() & Qt::WindowMinimized)
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    const QRect current = OuterBounds();
    const QRect fitted =
        ScreenFit::FitRect(current, ScreenFit::FitTarget(m_screens()), m_minimumOuterSize);
    if (fitted != current)
        SetOuterBounds(fitted);
    m_placement.NoteFit();
}

void WindowFrame::Restore(const WindowSettings& saved) {
    MoveOuterEdges(saved.left, std::nullopt);
    MoveOuterEdges(std::nullopt, saved.top);
    QSize size = OuterBounds().size();
    SetOuterSize({saved.width.value_or(size.width()), size.height()});
    size = OuterBounds().size();
    SetOuterSize({size.width(), saved.height.value_or(size.height())});
}
