#pragma once

// The grid's table view: keeps an editor open in the current cell, and gives the name column
// its share of a wider window.

#include "grid/LiveCellDelegate.h"

#include <QTableView>

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    LiveCellDelegate* Delegate() const { return m_delegate; }
    void ShowEditorInCurrentCell();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LiveCellDelegate* m_delegate;
};
