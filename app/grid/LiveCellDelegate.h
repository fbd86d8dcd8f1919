#pragma once

// The grid's cell editor: a line edit that stays open in the current cell (a frequency or a
// name), whose typed text counts as the cell's text at once, and which shows the entry's mark
// while it is typed. A cell whose column has a list of choices (the mode, skip) is edited in a
// list that opens when asked for, and whose choice counts when it is made.

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class LiveCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QLineEdit* currentEditor() const { return m_editor; }
    // What Delete in the editor does first: true when it took the key (several cells
    // selected), false to let the editor have it.
    void SetDeleteHandler(std::function<bool()> handler) { m_onDelete = std::move(handler); }

signals:
    // Return or Enter in the editor: the entry counts already, and the next one is wanted.
    void entryDone();
    // Tab from a frequency, or Shift+Tab from a name: the cell of this column of the same row.
    void columnWanted(int column);

public:
    void forgetEditor(const QWidget* editor) {
        if (m_editor.data() == editor)
            m_editor = nullptr;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* CreateChoices(QWidget* parent, const QModelIndex& index) const;

    mutable QPointer<QLineEdit> m_editor;
    mutable QPointer<QAction> m_markAction; // the entry's mark, shown inside the editor
    mutable int m_column = -1;              // of the cell the editor is in
    std::function<bool()> m_onDelete;
};
