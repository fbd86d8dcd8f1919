#include "platform/uEndSignals.h"

namespace uEndSignals {

// A window program on Windows is asked to end by the session's end (WM_QUERYENDSESSION), which
// Qt reports as QGuiApplication::commitDataRequest; there is no signal to listen for.
void OnEnd(QObject* /*context*/, std::function<void()> /*ending*/) {}

} // namespace uEndSignals
