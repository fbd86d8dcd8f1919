// The log page's side of the window: the log hook that sends the program's log lines to it.

#include "window/uChProg.h"

#include "platform/uGenericLogger.h"
#include "window/LogPage.h"

void TfQuarn_UHF_Radio::InstallLogHook() {
    uGenericLogger::LogHook hook;
    hook.operation = [](QObject* receiver, const QString& text) {
        static_cast<TfQuarn_UHF_Radio*>(receiver)->Log(text);
    };
    hook.receiver = this;
    uGenericLogger::SetLogHook(hook);
}

void TfQuarn_UHF_Radio::Log(const QString& S) {
    LogMemo->Log(S);
}

QStringList TfQuarn_UHF_Radio::LogLines() const {
    return LogMemo->Lines();
}
