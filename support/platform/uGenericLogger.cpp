#include "platform/uGenericLogger.h"

namespace uGenericLogger {

namespace {
LogHook& Hook() {
    static LogHook hook;
    return hook;
}
} // namespace

void SetLogHook(const LogHook& hook) {
    Hook() = hook;
}

void LogMessage(const QString& S) {
    const LogHook& hook = Hook();
    if (hook.operation && hook.receiver)
        hook.operation(hook.receiver, S);
}

} // namespace uGenericLogger
