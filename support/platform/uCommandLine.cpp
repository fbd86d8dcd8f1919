#include "platform/uCommandLine.h"

#include <algorithm>
#include <cstring>

namespace uCommandLine {

int QtPart(int argc, char* argv[]) {
    for (int at = 1; at < argc; ++at)
        if (std::strcmp(argv[at], "--") == 0)
            return at;
    return argc;
}

QStringList Files(const QStringList& qtArguments, int argc, char* argv[], int qtPart) {
    // Where Qt read the whole command line itself (Windows), its arguments run on past "--".
    QStringList files = qtArguments.mid(1);
    const qsizetype dashDash = files.indexOf(QStringLiteral("--"));
    if (dashDash >= 0)
        files.resize(dashDash);
    return files + AfterDashDash(argc, argv, qtPart);
}

Request RequestOf(int argc, char* argv[], int qtPart) {
    for (int at = 1; at < std::min(argc, qtPart); ++at) {
        if (std::strcmp(argv[at], "--help") == 0 || std::strcmp(argv[at], "-h") == 0)
            return Request::Usage;
        if (std::strcmp(argv[at], "--version") == 0)
            return Request::Version;
    }
    return Request::Run;
}

} // namespace uCommandLine
