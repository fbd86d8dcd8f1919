#include "platform/uCommandLine.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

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

// A program of the Windows subsystem has no console of its own: it writes to the one it was
// started from, or to standard output where that was redirected to a file or a pipe.
void Print(const QString& text) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const std::wstring wide = text.toStdWString();
    DWORD written = 0;
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        const QByteArray bytes = text.toUtf8();
        WriteFile(out, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = GetStdHandle(STD_OUTPUT_HANDLE);
        WriteConsoleW(out, wide.c_str(), DWORD(wide.size()), &written, nullptr);
        FreeConsole();
    }
}

} // namespace uCommandLine
