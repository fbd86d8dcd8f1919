#pragma once

// The channel table's grid: row 0 is the fixed header row and column 0 the fixed label column,
// addressed like the rest so that Cells(col, row) reads every cell the user sees. The cell
// editor stays open in the current cell, and what is typed counts as the cell's text at once.

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <QLineEdit>

class LiveCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    QLineEdit* currentEditor() const { return m_editor; }
    void forgetEditor(const QWidget* editor) {
        if (m_editor.data() == editor)
            m_editor = nullptr;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QLineEdit> m_editor;
};

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int Row() const;
    void SetRow(int row);
    int RowCount() const;
    void SetRowCount(int rows);

    // The open cell editor, if any (for tests and for giving it the focus back).
    QLineEdit* CellEditor() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void MakeLabelItem(int tableRow);
    void ShowEditorInCurrentCell();

    LiveCellDelegate* m_delegate;
};
