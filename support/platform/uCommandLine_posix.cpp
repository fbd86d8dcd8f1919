#include "platform/uCommandLine.h"

#include <QFile>

#include <cstdio>

namespace uCommandLine {

QStringList AfterDashDash(int argc, char* argv[], int qtPart) {
    QStringList after;
    for (int at = qtPart + 1; at < argc; ++at)
        after << QFile::decodeName(argv[at]);
    return after;
}

void Print(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace uCommandLine
