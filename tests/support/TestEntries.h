#pragma once

// The channel table's 27 entries as a list, for the tests of any layer (Qt Core only).

#include <QStringList>

namespace TestSupport {

// The entries given, then empty ones up to channel 27.
inline QStringList Padded(QStringList entries) {
    while (entries.size() < 27)
        entries << QString();
    return entries;
}

} // namespace TestSupport
