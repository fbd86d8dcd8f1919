#pragma once

// The grid's table view: keeps an editor open in the current cell, and gives the name column
// its share of a wider window. A cell with a list of choices opens it only when asked
// (Return, Space, Alt+Down, a double click or a click on the current cell), so that the
// arrow keys go on moving through the grid.

#include "grid/LiveCellDelegate.h"

#include <QTableView>

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    LiveCellDelegate* Delegate() const { return m_delegate; }
    void ShowEditorInCurrentCell();
    using QTableView::edit;

signals:
    // Text was typed into a cell that cannot be typed into (the Service column, a setting
    // set in Channel Settings): the column's title, for the status line to say so.
    void typedWhereNothingIsTyped(const QString& column);

protected:
    // Ctrl+Home and Ctrl+End go to the first and last channel's entry, whatever the column.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LiveCellDelegate* m_delegate;
};
