#include "grid/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kLabelColumnWidth = 64;
constexpr int kTextColumnWidth = 117;
// A name of 12 or so characters at first; the view widens it with the window.
constexpr int kNameColumnWidth = 120;
constexpr int kChosenColumnWidth = 80;
} // namespace

StringGrid::StringGrid(ChannelTable& table, const PlanChecker& checker, QWidget* parent)
    : QWidget(parent), m_table(table), m_model(new ChannelTableModel(table, checker, this)),
      m_view(new GridView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->setObjectName(QStringLiteral("GridView"));
    m_view->setAccessibleName(QCoreApplication::translate("StringGrid", "Channel table"));
    m_view->setModel(m_model);
    m_view->setColumnWidth(ChannelTableModel::LabelColumn, kLabelColumnWidth);
    m_view->setColumnWidth(ChannelTableModel::EntryColumn, kTextColumnWidth);
    m_view->setColumnWidth(ChannelTableModel::NameColumn, kNameColumnWidth);
    for (int column = ChannelTableModel::FirstChosenColumn; column < ChannelTableModel::ColumnCount;
         ++column)
        m_view->setColumnHidden(column, true);
    m_view->horizontalHeader()->setStretchLastSection(true); // the service, in what is left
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
    if (col == ChannelTableModel::ServiceColumn)
        return m_model->ServiceOf(row);
    if (col == ChannelTableModel::NameColumn)
        return m_table.Details(row).name;
    return col == ChannelTableModel::EntryColumn ? m_table.Entry(row) : m_model->Label(row);
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    if (row == 0)
        m_model->SetHeader(col, text);
    else if (col == ChannelTableModel::EntryColumn)
        m_table.SetEntry(row, text);
    else if (col == ChannelTableModel::LabelColumn)
        m_model->SetLabel(row, text);
    else if (col == ChannelTableModel::NameColumn)
        m_model->setData(m_model->index(row - 1, col), text);
    // the service column follows the entries
}

int StringGrid::Row() const {
    return m_table.CurrentRow();
}

void StringGrid::SetRow(int row) {
    m_table.SetCurrentRow(row);
    FollowCurrentRow(m_table.CurrentRow());
}

int StringGrid::RowCount() const {
    return Rows;
}

void StringGrid::SetRowCount(int rows) {
    Q_ASSERT(rows == Rows);
    Q_UNUSED(rows);
}

QLineEdit* StringGrid::CellEditor() const {
    return m_view->Delegate()->currentEditor();
}

// The grid's current cell follows the table's current row, in the column it is in (an entry or
// a name).
void StringGrid::FollowCurrentRow(int row) {
    // The row changes; the column the user is in stays (a frequency at first).
    const int column = m_view->currentIndex().column() > ChannelTableModel::LabelColumn
                           ? m_view->currentIndex().column()
                           : ChannelTableModel::EntryColumn;
    const QModelIndex cell = m_model->index(row - 1, column);
    if (m_view->currentIndex() != cell)
        m_view->setCurrentIndex(cell);
    m_view->scrollTo(cell);
}

// A chosen column comes at a width of its own; with any of them shown, the table scrolls
// sideways where the window is too narrow for them all.
void StringGrid::ShowColumn(int column, bool shown) {
    if (column < ChannelTableModel::FirstChosenColumn || column >= ChannelTableModel::ColumnCount)
        return;
    m_view->setColumnHidden(column, !shown);
    if (shown)
        m_view->setColumnWidth(column, column == ChannelTableModel::TonesColumn
                                           ? kChosenColumnWidth * 2
                                           : kChosenColumnWidth);
    bool any = false;
    for (int chosen = ChannelTableModel::FirstChosenColumn; chosen < ChannelTableModel::ColumnCount;
         ++chosen)
        any = any || IsColumnShown(chosen);
    m_view->setHorizontalScrollBarPolicy(any ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool StringGrid::IsColumnShown(int column) const {
    return !m_view->isColumnHidden(column);
}

Selection StringGrid::Selected() const {
    QModelIndexList cells = m_view->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && m_view->currentIndex().isValid())
        cells << m_view->currentIndex();
    Selection selected;
    QSet<int> channels;
    for (const QModelIndex& cell : cells) {
        const int channel = cell.row() + 1;
        channels.insert(channel);
        if (cell.column() == ChannelTableModel::EntryColumn)
            selected.entries << channel;
        else if (cell.column() == ChannelTableModel::NameColumn)
            selected.names << channel;
    }
    selected.channels = QList<int>(channels.begin(), channels.end());
    std::sort(selected.channels.begin(), selected.channels.end());
    selected.cells = int(cells.size());
    selected.current = Row();
    selected.inName = m_view->currentIndex().column() == ChannelTableModel::NameColumn;
    return selected;
}

bool StringGrid::ClipInText(Clip clip) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && !isAncestorOf(focus)) {
        if (auto* field = qobject_cast<QLineEdit*>(focus)) {
            clip == Clip::Cut ? field->cut() : clip == Clip::Copy ? field->copy() : field->paste();
            return true;
        }
        if (auto* page = qobject_cast<QPlainTextEdit*>(focus)) {
            clip == Clip::Cut ? page->cut() : clip == Clip::Copy ? page->copy() : page->paste();
            return true;
        }
    }
    // Part of one cell's text, as in any text field.
    QLineEdit* editor = CellEditor();
    if (clip == Clip::Paste || !editor || !editor->hasSelectedText() ||
        editor->selectedText() == editor->text() || Selected().cells > 1)
        return false;
    if (clip == Clip::Copy) {
        editor->copy();
        return true;
    }
    QApplication::clipboard()->setText(editor->selectedText());
    QString rest = editor->text();
    rest.remove(editor->selectionStart(), editor->selectedText().size());
    m_model->setData(m_view->currentIndex(), rest);
    return true;
}

QString StringGrid::ClipboardText() const {
    return QApplication::clipboard()->text();
}

namespace {
// The channels' settings beside the text of a copy within the program.
const QString kSettingsFormat = QStringLiteral("application/x-quarn-channel-settings");
} // namespace

void StringGrid::SetClipboard(const QString& text, const QStringList& settings) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kSettingsFormat, settings.join(u'\n').toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

QStringList StringGrid::ClipboardSettings() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kSettingsFormat))
        return {};
    return QString::fromUtf8(data->data(kSettingsFormat)).split(u'\n');
}
