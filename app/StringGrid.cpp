#include "StringGrid.h"

#include <QAction>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 20;
constexpr int kLabelColumnWidth = 64;
constexpr int kTextColumnWidth = 117;
constexpr int kRows = ChannelTable::ChannelCount + 1; // the header row and one per channel
} // namespace

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = qobject_cast<QLineEdit*>(editor);
    if (m_editor) {
        auto* self = const_cast<LiveCellDelegate*>(this);
        connect(m_editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        m_markAction = m_editor->addAction(QIcon(), QLineEdit::TrailingPosition);
    }
    return editor;
}

void LiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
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

GridView::GridView(QWidget* parent) : QTableView(parent), m_delegate(new LiveCellDelegate(this)) {
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::AllEditTriggers | QAbstractItemView::CurrentChanged);
    setTabKeyNavigation(false);
}

void GridView::ShowEditorInCurrentCell() {
    if (currentIndex().isValid() && !m_delegate->currentEditor())
        edit(currentIndex());
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (QLineEdit* editor = m_delegate->currentEditor())
        editor->setFocus(event->reason());
    else
        ShowEditorInCurrentCell();
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    m_delegate->forgetEditor(editor);
    QTableView::closeEditor(editor, hint);
    // The current cell always has its editor; Enter and Escape only end the edit in progress.
    QTimer::singleShot(0, this, [this] { ShowEditorInCurrentCell(); });
}

StringGrid::StringGrid(ChannelTable& table, QWidget* parent)
    : QWidget(parent), m_table(table), m_model(new ChannelTableModel(table, this)),
      m_view(new GridView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->setObjectName(QStringLiteral("GridView"));
    m_view->setAccessibleName(QStringLiteral("Channel table"));
    m_view->setModel(m_model);
    m_view->setColumnWidth(ChannelTableModel::LabelColumn, kLabelColumnWidth);
    m_view->setColumnWidth(ChannelTableModel::EntryColumn, kTextColumnWidth);
    // The table's current row is the grid's; the user's moves go back to the table.
    connect(&m_table, &ChannelTable::currentRowChanged, this, &StringGrid::FollowCurrentRow);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_table.SetCurrentRow(current.row() + 1);
            });
    FollowCurrentRow(m_table.CurrentRow());
}

QString StringGrid::Cells(int col, int row) const {
    if (row == 0)
        return m_model->Header(col);
    return col == ChannelTableModel::EntryColumn ? m_table.Entry(row) : m_model->Label(row);
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    if (row == 0)
        m_model->SetHeader(col, text);
    else if (col == ChannelTableModel::EntryColumn)
        m_table.SetEntry(row, text);
    else
        m_model->SetLabel(row, text);
}

int StringGrid::Row() const {
    return m_table.CurrentRow();
}

void StringGrid::SetRow(int row) {
    m_table.SetCurrentRow(row);
    FollowCurrentRow(m_table.CurrentRow());
}

int StringGrid::RowCount() const {
    return kRows;
}

void StringGrid::SetRowCount(int rows) {
    Q_ASSERT(rows == kRows);
    Q_UNUSED(rows);
}

QLineEdit* StringGrid::CellEditor() const {
    return m_view->Delegate()->currentEditor();
}

void StringGrid::FollowCurrentRow(int row) {
    const QModelIndex cell = m_model->index(row - 1, ChannelTableModel::EntryColumn);
    if (m_view->currentIndex() != cell)
        m_view->setCurrentIndex(cell);
    m_view->scrollTo(cell);
}
