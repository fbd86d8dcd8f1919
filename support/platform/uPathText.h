#pragma once

// Which characters of a path's text end a folder: one file per platform (uPathText_posix.cpp,
// uPathText_win.cpp).

#include <QChar>

namespace uPathText {

// A path delimiter: "/" on Linux; "\" and "/" on Windows, which takes either.
bool IsDelimiter(QChar c);
// The last character of a path's folder part: a delimiter, or on Windows a drive's colon (the
// folder part of "C:plan.cfg" is "C:").
bool EndsFolderPart(QChar c);

} // namespace uPathText
