#pragma once

// The window's channel table, read and set through its grid as the user sees it, for the tests.

#include "TestEntries.h"
#include "grid/StringGrid.h"
#include "window/uChProg.h"

#include <QStringList>

namespace TestSupport {

inline QString Entry(const TfQuarn_UHF_Radio& window, int channel) {
    return window.Grid->Cells(ChannelTableModel::EntryColumn, channel);
}

inline void SetEntry(TfQuarn_UHF_Radio& window, int channel, const QString& text) {
    window.Grid->SetCells(ChannelTableModel::EntryColumn, channel, text);
}

inline void SetEntries(TfQuarn_UHF_Radio& window, const QStringList& entries) {
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        SetEntry(window, channel, entries.value(channel - 1));
}

inline QStringList Entries(const TfQuarn_UHF_Radio& window) {
    QStringList entries;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        entries << Entry(window, channel);
    return entries;
}

} // namespace TestSupport
