#include "StringGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
constexpr int kRowHeight = 20;
constexpr int kLabelColumnWidth = 64;
constexpr int kTextColumnWidth = 117;
constexpr int kTextColumn = 1;
} // namespace

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = qobject_cast<QLineEdit*>(editor);
    if (m_editor) {
        auto* self = const_cast<LiveCellDelegate*>(this);
        connect(m_editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
    }
    return editor;
}

void LiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Pushing back the text just typed would move the cursor to the end on every key.
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text)
        line->setText(text);
}

bool LiveCellDelegate::eventFilter(QObject* object, QEvent* event) {
    // The editor stays open when a message box or another widget takes the focus.
    if (event->type() == QEvent::FocusOut)
        return false;
    // Tab leaves the grid as it leaves any other control, instead of moving to the next cell.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

StringGrid::StringGrid(QWidget* parent)
    : QTableWidget(parent), m_delegate(new LiveCellDelegate(this)) {
    setItemDelegate(m_delegate);
    setColumnCount(2);
    setHorizontalHeaderItem(0, new QTableWidgetItem);
    setHorizontalHeaderItem(1, new QTableWidgetItem);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(0, kLabelColumnWidth);
    setColumnWidth(1, kTextColumnWidth);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::AllEditTriggers | QAbstractItemView::CurrentChanged);
    setTabKeyNavigation(false);
    SetRowCount(28);
    SetRow(1);
}

QString StringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    if (cell && cell->text() != text)
        cell->setText(text);
}

int StringGrid::Row() const {
    return currentRow() + 1;
}

void StringGrid::SetRow(int row) {
    setCurrentCell(row - 1, kTextColumn);
    scrollTo(currentIndex());
}

int StringGrid::RowCount() const {
    return rowCount() + 1;
}

void StringGrid::SetRowCount(int rows) {
    const int oldRows = rowCount();
    setRowCount(rows - 1);
    for (int tableRow = oldRows; tableRow < rows - 1; ++tableRow) {
        MakeLabelItem(tableRow);
        setItem(tableRow, kTextColumn, new QTableWidgetItem);
    }
}

QLineEdit* StringGrid::CellEditor() const {
    return m_delegate->currentEditor();
}

void StringGrid::MakeLabelItem(int tableRow) {
    // The label column can be neither selected nor edited, and looks like the header.
    auto* label = new QTableWidgetItem;
    label->setFlags(Qt::NoItemFlags);
    label->setBackground(palette().button());
    label->setForeground(palette().buttonText());
    setItem(tableRow, 0, label);
}

void StringGrid::ShowEditorInCurrentCell() {
    if (currentIndex().isValid() && !CellEditor())
        edit(currentIndex());
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (QLineEdit* editor = CellEditor())
        editor->setFocus(event->reason());
    else
        ShowEditorInCurrentCell();
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    m_delegate->forgetEditor(editor);
    QTableWidget::closeEditor(editor, hint);
    // The current cell always has its editor; Enter and Escape only end the edit in progress.
    QTimer::singleShot(0, this, [this] { ShowEditorInCurrentCell(); });
}
