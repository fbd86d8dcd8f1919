#pragma once

// The grid's cell editor: a line edit that stays open in the current cell, whose typed text
// counts as the cell's text at once, and which shows the entry's mark while it is typed.

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class LiveCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QLineEdit* currentEditor() const { return m_editor; }

signals:
    // Return or Enter in the editor: the entry counts already, and the next one is wanted.
    void entryDone();

public:
    void forgetEditor(const QWidget* editor) {
        if (m_editor.data() == editor)
            m_editor = nullptr;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QLineEdit> m_editor;
    mutable QPointer<QAction> m_markAction; // the entry's mark, shown inside the editor
};
