#include "platform/uCommandLine.h"

#include <windows.h>

#include <shellapi.h>

namespace uCommandLine {

// argv holds the command line in the ANSI code page, which cannot hold every name: the wide
// command line is read instead.
QStringList AfterDashDash(int /*argc*/, char* /*argv*/[], int /*qtPart*/) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {};
    QStringList after;
    bool past = false;
    for (int at = 1; at < count; ++at) {
        const QString argument = QString::fromWCharArray(wide[at]);
        if (past)
            after << argument;
        else
            past = argument == QStringLiteral("--");
    }
    LocalFree(wide);
    return after;
}

} // namespace uCommandLine
