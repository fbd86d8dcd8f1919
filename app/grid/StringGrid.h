#pragma once

// The channel table's grid: a table view of a ChannelTableModel. Row 0 is the fixed header row
// and column 0 the fixed label column, addressed like the rest so that Cells(col, row) reads
// every cell the user sees; rows and the current row count from 1 here, as channels do. The
// cell editor stays open in the current cell, and what is typed counts as the cell's text at
// once.
//
// The grid holds its Qt view rather than being one, so that its 1-based rows cannot be taken
// for the view's 0-based ones.

#include "document/PlanView.h"
#include "grid/ChannelTableModel.h"
#include "grid/GridView.h"

#include <QLineEdit>
#include <QWidget>

// As the plan's view, it answers with its selection and the system's clipboard; Cut, Copy and
// Paste in a text field outside it (the log page) or in part of one cell's text act there.
class StringGrid : public QWidget, public PlanView {
    Q_OBJECT
public:
    static constexpr int Rows = ChannelPlan::ChannelCount + 1; // the header row and one per channel

    // `table` and `checker`, whose findings the grid shows, outlive it.
    StringGrid(ChannelTable& table, const PlanChecker& checker, QWidget* parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int Row() const;
    void SetRow(int row);
    int RowCount() const;
    void SetRowCount(int rows); // the channel table has its channels: Rows is all there is

    ChannelTableModel* Model() const { return m_model; }
    // The columns the user chooses to see (ChannelTableModel::FirstChosenColumn on), hidden
    // until chosen.
    void ShowColumn(int column, bool shown);
    bool IsColumnShown(int column) const;
    GridView* View() const { return m_view; }
    // The open cell editor, if any (for tests and for giving it the focus back).
    QLineEdit* CellEditor() const;

    bool ClipInText(Clip clip) override;
    Selection Selected() const override;
    QString ClipboardText() const override;
    void SetClipboard(const QString& text, const QStringList& settings) override;
    QStringList ClipboardSettings() const override;

private:
    void FollowCurrentRow(int row);

    ChannelTable& m_table;
    ChannelTableModel* m_model;
    GridView* m_view;
};
