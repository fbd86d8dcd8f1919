#include "grid/GridView.h"

#include "grid/ChannelTableModel.h"
#include "plan/ChannelDetails.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int kRowHeight = 20;
constexpr int kNarrowestName = 120; // a name of 12 or so characters
} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent), m_delegate(new LiveCellDelegate(this)) {
    setItemDelegate(m_delegate);
    connect(m_delegate, &LiveCellDelegate::entryDone, this, [this] {
        const QModelIndex next = currentIndex().siblingAtRow(currentIndex().row() + 1);
        if (next.isValid())
            setCurrentIndex(next);
        else if (QLineEdit* editor = m_delegate->currentEditor())
            editor->selectAll(); // the last channel: what is typed next replaces the entry
    });
    connect(m_delegate, &LiveCellDelegate::columnWanted, this, [this](int column) {
        const QModelIndex cell = currentIndex().siblingAtColumn(column);
        if (cell.isValid())
            setCurrentIndex(cell);
    });
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection); // Shift+arrows, Shift+click
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::AllEditTriggers | QAbstractItemView::CurrentChanged);
    setTabKeyNavigation(false);
}

void GridView::ShowEditorInCurrentCell() {
    if (currentIndex().isValid() && !m_delegate->currentEditor() &&
        !ChannelTableModel::ChosenField(currentIndex().column()) &&
        (model()->flags(currentIndex()) & Qt::ItemIsEditable))
        edit(currentIndex());
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (ChannelTableModel::ChosenField(index.column()) && trigger != DoubleClicked &&
        trigger != SelectedClicked && trigger != EditKeyPressed)
        return false;
    return QTableView::edit(index, trigger, event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool asked = (event->modifiers() == Qt::NoModifier &&
                        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) ||
                       (event->modifiers() == Qt::AltModifier && key == Qt::Key_Down);
    if (asked && ChannelTableModel::ChosenField(currentIndex().column()) &&
        edit(currentIndex(), EditKeyPressed, event))
        return;
    // A key that types goes nowhere in a cell that takes no text: say so, rather than nothing.
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (types && currentIndex().isValid() &&
        !(model()->flags(currentIndex()) & Qt::ItemIsEditable)) {
        emit typedWhereNothingIsTyped(
            model()->headerData(currentIndex().column(), Qt::Horizontal).toString());
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) && (cursorAction == MoveHome || cursorAction == MoveEnd))
        return model()->index(cursorAction == MoveHome ? 0 : model()->rowCount() - 1,
                              ChannelTableModel::EntryColumn);
    return QTableView::moveCursor(cursorAction, modifiers);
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

// The name column takes half of what the label and frequency columns leave, from its narrowest
// up to what the longest name needs; the service column the rest.
void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    const int spare = viewport()->width() - columnWidth(ChannelTableModel::LabelColumn) -
                      columnWidth(ChannelTableModel::EntryColumn);
    // The widest name, with room for the cell's margins and its mark.
    const int longest =
        fontMetrics().horizontalAdvance(QString(ChannelDetails::NameLength, u'M')) + 32;
    setColumnWidth(ChannelTableModel::NameColumn,
                   std::clamp(spare / 2, kNarrowestName, std::max(kNarrowestName, longest)));
}
