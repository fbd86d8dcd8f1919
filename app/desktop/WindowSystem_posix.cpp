// On X11 a window manager announces itself: it owns the selection WM_S0 (ICCCM) or names its
// check window on the root window (_NET_SUPPORTING_WM_CHECK, EWMH), a window that names itself.
// Other window systems (the offscreen one of the tests, Wayland) frame their windows themselves.

#include "desktop/WindowSystem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace WindowSystem {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool SelectionOwned(xcb_connection_t* connection, const char* selection) {
    const xcb_atom_t atom = Atom(connection, selection);
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

// The window a window's property of type WINDOW names, or none: also when the window itself is
// gone (the server then answers with an error, not a reply).
xcb_window_t NamedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_generic_error_t* error = nullptr; // taken here, so that Qt does not log it
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        &error);
    std::free(error);
    xcb_window_t named = XCB_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

// A window manager that complies with EWMH names a check window of its own on the root window,
// and that window names itself in the same property. A window manager that has ended can leave
// the root's property behind (Debian 12's openbox does), naming a window that is gone: that is
// no window manager.
bool CheckWindowNamesItself(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t atom = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t check = NamedWindow(connection, root, atom);
    return check != XCB_NONE && NamedWindow(connection, check, atom) == check;
}

} // namespace

bool WindowManagerRunning() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return !screen || SelectionOwned(connection, "WM_S0") ||
           CheckWindowNamesItself(connection, screen->root);
}

bool PrintDialogNeedsAPrinter() {
    return false;
}

// xdg-open starts whatever the desktop opens a page with, and ends with an exit code other than
// 0 when nothing did (3 when no browser is set). Without xdg-open Qt looks for a browser itself.
bool OpenPage(const QUrl& page, const std::function<void(const QString& why)>& notOpened) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(page);
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({page.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, process,
        [process, notOpened](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit)
                notOpened(QCoreApplication::translate("WindowSystem", "xdg-open ended abnormally"));
            else if (exitCode != 0)
                notOpened(
                    QCoreApplication::translate("WindowSystem", "xdg-open ended with exit code %1")
                        .arg(exitCode));
        });
    process->start();
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

} // namespace WindowSystem
