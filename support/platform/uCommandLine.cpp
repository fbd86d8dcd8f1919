#include "platform/uCommandLine.h"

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

} // namespace uCommandLine
