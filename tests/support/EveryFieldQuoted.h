#pragma once

// A CSV file's bytes with every field of its rows quoted, which reads the same and takes a
// reader off its quick path for plain rows; lines that are no rows (blank, a comment) and the
// CR of a CR LF line end stay as they are. For files without quotes of their own.

#include <QByteArray>
#include <QByteArrayList>

namespace TestSupport {

inline QByteArray EveryFieldQuoted(const QByteArray& file) {
    QByteArrayList lines = file.split('\n');
    for (QByteArray& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const bool crlf = line.endsWith('\r');
        if (crlf)
            line.chop(1);
        line = '"' + line.split(',').join("\",\"") + '"' + (crlf ? "\r" : "");
    }
    return lines.join('\n');
}

} // namespace TestSupport
