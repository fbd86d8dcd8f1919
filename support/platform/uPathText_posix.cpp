// Path text on Linux and other POSIX systems: "/" alone ends a folder.

#include "platform/uPathText.h"

namespace uPathText {

bool IsDelimiter(QChar c) {
    return c == u'/';
}

bool EndsFolderPart(QChar c) {
    return IsDelimiter(c);
}

} // namespace uPathText
