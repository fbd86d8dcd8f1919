#pragma once

// The channel table's 27 entries as a list, for the tests.

#include "StringGrid.h"
#include "uChProg.h"

#include <QStringList>

namespace TestSupport {

// The entries given, then empty ones up to channel 27.
inline QStringList Padded(QStringList entries) {
    while (entries.size() < 27)
        entries << QString();
    return entries;
}

inline void SetEntries(TfQuarn_UHF_Radio& window, const QStringList& entries) {
    for (int row = 1; row <= 27; ++row)
        window.Grid->SetCells(1, row, entries.value(row - 1));
}

inline QStringList Entries(const TfQuarn_UHF_Radio& window) {
    QStringList entries;
    for (int row = 1; row <= 27; ++row)
        entries << window.Grid->Cells(1, row);
    return entries;
}

} // namespace TestSupport
