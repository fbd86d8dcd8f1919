#include "platform/uCommandLine.h"

#include <QFile>

namespace uCommandLine {

QStringList AfterDashDash(int argc, char* argv[], int qtPart) {
    QStringList after;
    for (int at = qtPart + 1; at < argc; ++at)
        after << QFile::decodeName(argv[at]);
    return after;
}

} // namespace uCommandLine
