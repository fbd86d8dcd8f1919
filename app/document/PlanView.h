#pragma once

// What the plan document asks of the view that shows the plan, for the commands that act on
// what the user selected: the cells selected, and the clipboard. The grid answers it; a test
// answers with its own.

#include <QList>
#include <QString>
#include <QStringList>

// The selected cells: their channels, which of them have their entry or their name selected,
// and how many cells (the current cell when none is selected); and where the cursor is.
struct Selection {
    QList<int> channels;
    QList<int> entries;
    QList<int> names;
    int cells = 0;
    int current = 1;     // the current channel
    bool inName = false; // the current cell is a name
};

class PlanView {
public:
    virtual ~PlanView() = default;

    // Cut, Copy or Paste in a text the user edits, where it belongs there (a text field that
    // is not the table's, part of one cell's text selected): done there, and true.
    enum class Clip { Cut, Copy, Paste };
    virtual bool ClipInText(Clip clip) = 0;
    virtual Selection Selected() const = 0;
    virtual QString ClipboardText() const = 0;
    // The clipboard's text, and beside it, for a copy within the program, each copied
    // channel's settings (a line each, as the companion file holds them).
    virtual void SetClipboard(const QString& text, const QStringList& settings) = 0;
    // The settings beside the clipboard's text, while that text is still the one copied with
    // them; else nothing.
    virtual QStringList ClipboardSettings() const = 0;
};
