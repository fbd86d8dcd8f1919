// Path text on Windows: "\" and "/" both end a folder, and a drive's colon ends its drive part.

#include "platform/uPathText.h"

namespace uPathText {

bool IsDelimiter(QChar c) {
    return c == u'\\' || c == u'/';
}

bool EndsFolderPart(QChar c) {
    return IsDelimiter(c) || c == u':';
}

} // namespace uPathText
