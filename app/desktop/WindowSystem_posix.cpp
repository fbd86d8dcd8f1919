// On X11 a window manager announces itself: it owns the selection WM_S0 (ICCCM) or names its
// check window on the root window (_NET_SUPPORTING_WM_CHECK, EWMH). Other window systems (the
// offscreen one of the tests, Wayland) frame their windows themselves.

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

bool RootNames(xcb_connection_t* connection, xcb_window_t root, const char* property) {
    const xcb_atom_t atom = Atom(connection, property);
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool named = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return named;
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
           RootNames(connection, screen->root, "_NET_SUPPORTING_WM_CHECK");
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
    QObject::connect(process, &QProcess::finished, process,
                     [process, notOpened](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit)
                             notOpened(QStringLiteral("xdg-open ended abnormally"));
                         else if (exitCode != 0)
                             notOpened(
                                 QStringLiteral("xdg-open ended with exit code %1").arg(exitCode));
                     });
    process->start();
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

} // namespace WindowSystem
