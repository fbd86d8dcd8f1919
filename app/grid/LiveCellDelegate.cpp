#include "grid/LiveCellDelegate.h"

#include "grid/ChannelTableModel.h"
#include "plan/ChannelPlan.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (ChannelTableModel::ChosenField(index.column()))
        return CreateChoices(parent, index);
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = qobject_cast<QLineEdit*>(editor);
    if (m_editor) {
        m_column = index.column();
        const bool name = m_column == ChannelTableModel::NameColumn;
        m_editor->setAccessibleName(
            QStringLiteral("Channel %1 %2").arg(index.row() + 1).arg(name ? "name" : "entry"));
        m_editor->setMaxLength(name ? ChannelDetails::NameLength : ChannelPlan::EntryLength);
        auto* self = const_cast<LiveCellDelegate*>(this);
        connect(m_editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        m_markAction = m_editor->addAction(QIcon(), QLineEdit::TrailingPosition);
    }
    return editor;
}

// The list opens at once, on the cell's value; a choice is taken, as one edit, and the list
// closes. Escape closes it with nothing chosen.
QWidget* LiveCellDelegate::CreateChoices(QWidget* parent, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ChannelTableModel*>(index.model());
    auto* box = new QComboBox(parent);
    box->setAccessibleName(QStringLiteral("Channel %1 %2")
                               .arg(index.row() + 1)
                               .arg(model->Header(index.column()).toLower()));
    for (const ChannelField::Choice& choice : model->ChoicesOf(index))
        box->addItem(choice.text, choice.value);
    auto* self = const_cast<LiveCellDelegate*>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    });
    QTimer::singleShot(0, box, &QComboBox::showPopup);
    return box;
}

void LiveCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentData().toString() != index.data(Qt::EditRole).toString())
            model->setData(index, box->currentData());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void LiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(std::max(box->findData(index.data(Qt::EditRole)), 0));
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Pushing back the text just typed would move the cursor to the end on every key. A text
    // a command put there is selected, as when the cell is entered: typing replaces it.
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) {
        line->setText(text);
        line->selectAll();
    }
    // The entry's mark shows while it is typed.
    const QString reason = index.data(Qt::ToolTipRole).toString();
    line->setToolTip(reason);
    if (line == m_editor && m_markAction) {
        m_markAction->setIcon(index.data(Qt::DecorationRole).value<QIcon>());
        m_markAction->setToolTip(reason);
        m_markAction->setVisible(!reason.isEmpty());
    }
}

// The editor covers its whole cell: the cell's own text and mark icon, which the editor shows
// itself, would otherwise stay visible beside it (the text rect leaves out the icon's place).
void LiveCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

bool LiveCellDelegate::eventFilter(QObject* object, QEvent* event) {
    // The editor stays open when a message box or another widget takes the focus.
    if (event->type() == QEvent::FocusOut)
        return false;
    // Tab goes from a channel's frequency to its name, Shift+Tab back; from the name (or back
    // from the frequency) Tab leaves the grid as it leaves any other control.
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // Alt with a letter that opens no menu types nothing (Ctrl+Alt is AltGr on Windows,
        // which types characters).
        if ((press->modifiers() & Qt::AltModifier) && !(press->modifiers() & Qt::ControlModifier) &&
            !press->text().isEmpty() && press->text().at(0).isPrint())
            return true;
        // Right at the end of the text goes on to the name (and from the name to the columns
        // beside it), Left at its start back to the frequency, as in a spreadsheet.
        if (auto* line = qobject_cast<QLineEdit*>(object);
            line && press->modifiers() == Qt::NoModifier && !line->hasSelectedText()) {
            if (key == Qt::Key_Right && line->cursorPosition() == line->text().size()) {
                emit columnWanted(m_column == ChannelTableModel::EntryColumn
                                      ? ChannelTableModel::NameColumn
                                      : ChannelTableModel::ServiceColumn);
                return true;
            }
            if (key == Qt::Key_Left && m_column == ChannelTableModel::NameColumn &&
                line->cursorPosition() == 0) {
                emit columnWanted(ChannelTableModel::EntryColumn);
                return true;
            }
        }
        if (key == Qt::Key_Delete &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && m_onDelete &&
            m_onDelete())
            return true;
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const bool forward = key == Qt::Key_Tab &&
                                 !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier);
            if (forward && m_column == ChannelTableModel::EntryColumn) {
                emit columnWanted(ChannelTableModel::NameColumn);
                return true;
            }
            if (!forward && m_column == ChannelTableModel::NameColumn) {
                emit columnWanted(ChannelTableModel::EntryColumn);
                return true;
            }
            return false;
        }
        // Return goes on to the next channel, as in a spreadsheet: a list is typed as
        // 462.5625 Return 462.5875 Return ...
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit entryDone();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
