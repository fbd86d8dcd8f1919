#pragma once

// One logging channel: LogMessage hands a line to whatever receiver is installed as the hook,
// and drops it when there is none. Installing a hook replaces the one before.

#include <QObject>
#include <QPointer>
#include <QString>

namespace uGenericLogger {

struct LogHook {
    using Operation = void (*)(QObject* receiver, const QString& text);
    Operation operation = nullptr;
    QPointer<QObject> receiver; // a receiver that has gone takes no more lines
};

void SetLogHook(const LogHook& hook);
void LogMessage(const QString& S);

} // namespace uGenericLogger
