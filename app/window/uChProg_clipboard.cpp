// The clipboard and the grid's selection: Cut, Copy and Paste of whole channels (a frequency and
// a name a line), and Delete of the selected cells. Within one cell whose text is partly
// selected, Cut and Copy act on that text, as in any text field; in a text outside the grid
// (the log page) they act there.

#include "window/uChProg.h"

#include "document/PlanDocument.h"
#include "grid/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

// What Cut, Copy and Paste do in a text field outside the grid: that field's own; true when
// the focus was in one.
bool InTextOutside(const StringGrid* grid, const std::function<void(QLineEdit*)>& line,
                   const std::function<void(QPlainTextEdit*)>& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || grid->isAncestorOf(focus))
        return false;
    if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        line(field);
        return true;
    }
    if (auto* page = qobject_cast<QPlainTextEdit*>(focus)) {
        text(page);
        return true;
    }
    return false;
}

// The text selected in the cell editor, when it is part of the cell's text.
bool PartOfTheTextSelected(const QLineEdit* editor) {
    return editor && editor->hasSelectedText() && editor->selectedText() != editor->text();
}

} // namespace

void TfQuarn_UHF_Radio::Copy1Click() {
    if (InTextOutside(
            Grid, [](QLineEdit* field) { field->copy(); },
            [](QPlainTextEdit* page) { page->copy(); }))
        return;
    const StringGrid::SelectedCells selected = Grid->Selection();
    if (selected.cells <= 1 && PartOfTheTextSelected(Grid->CellEditor())) {
        Grid->CellEditor()->copy();
        return;
    }
    QApplication::clipboard()->setText(m_document->CopyChannels(selected.channels));
    Stat(QStringLiteral("Copied %1 channels").arg(selected.channels.size()));
}

void TfQuarn_UHF_Radio::Cut1Click() {
    if (InTextOutside(
            Grid, [](QLineEdit* field) { field->cut(); },
            [](QPlainTextEdit* page) { page->cut(); }))
        return;
    const StringGrid::SelectedCells selected = Grid->Selection();
    QLineEdit* editor = Grid->CellEditor();
    if (selected.cells <= 1 && PartOfTheTextSelected(editor)) {
        QApplication::clipboard()->setText(editor->selectedText());
        QString rest = editor->text();
        rest.remove(editor->selectionStart(), editor->selectedText().size());
        Grid->Model()->setData(Grid->View()->currentIndex(), rest);
        return;
    }
    QApplication::clipboard()->setText(m_document->CopyChannels(selected.channels));
    m_document->ClearCells(selected.entries, selected.names, QStringLiteral("Cut"));
    Stat(QStringLiteral("Cut %1 channels").arg(selected.channels.size()));
}

// Pasted lines fill the channels from the current one on; one line of text pasted into a name
// is that name.
void TfQuarn_UHF_Radio::Paste1Click() {
    if (InTextOutside(
            Grid, [](QLineEdit* field) { field->paste(); },
            [](QPlainTextEdit* page) { page->paste(); }))
        return;
    m_document->Paste(Grid->Row(), QApplication::clipboard()->text(),
                      Grid->View()->currentIndex().column() == ChannelTableModel::NameColumn);
}

// Delete with several cells selected clears them; in one cell it edits the text.
bool TfQuarn_UHF_Radio::DeleteSelectedCells() {
    const StringGrid::SelectedCells selected = Grid->Selection();
    if (selected.cells <= 1)
        return false;
    Guard([this, &selected] {
        m_document->ClearCells(selected.entries, selected.names, QStringLiteral("Delete"));
    });
    return true;
}
