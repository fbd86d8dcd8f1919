#include "platform/uEndSignals.h"

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace uEndSignals {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes the signal's number into a socket, which is all a handler may safely
// do; the event loop reads it there.
int g_signalSocket[2] = {-1, -1};

extern "C" void WriteSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &number, 1);
}

} // namespace

void OnEnd(QObject* context, std::function<void()> ending) {
    if (g_signalSocket[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return; // the default: the signal ends the program at once
    auto* notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [notifier, ending = std::move(ending)] {
                         notifier->setEnabled(false);
                         unsigned char number = 0;
                         if (::read(g_signalSocket[1], &number, 1) != 1)
                             number = SIGTERM;
                         ending();
                         std::signal(number, SIG_DFL);
                         std::raise(number);
                     });
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace uEndSignals
