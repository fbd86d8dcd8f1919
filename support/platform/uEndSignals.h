#pragma once

// The system asking the program to end at once: SIGTERM, SIGHUP and SIGINT on Linux. The
// program is told from its event loop, where it may still write what it must keep, and then
// ends as the signal ends it (uEndSignals_posix.cpp). Windows asks a window program to end
// through the session's end only, which Qt reports itself (uEndSignals_win.cpp does nothing).

#include <functional>

class QObject;

namespace uEndSignals {

// From now on, such a signal calls `ending` from the event loop, once; the program then ends
// with that signal. `context` owns what listens.
void OnEnd(QObject* context, std::function<void()> ending);

} // namespace uEndSignals
