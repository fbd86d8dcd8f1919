#pragma once

// Channels as the text of the clipboard: one channel a line, its frequency, a tab and its name,
// as spreadsheets take it; and the lines pasted from a spreadsheet's column, a web page's list
// or another program back as frequencies and names.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ClipboardText {

// "462.5625<TAB>Front desk", a line a channel, each ending in a line break.
QString Copied(const QList<QPair<QString, QString>>& channels);

struct PastedLine {
    QString entry;               // as it would be typed, in the user's locale
    std::optional<QString> name; // when the line gives one
    bool entryCut = false; // the line's frequency part was longer than ChannelPlan::EntryLength
};

struct Pasted {
    QList<PastedLine> lines; // the first lines of the text, at most as many as were asked for
    qsizetype lineCount = 0; // all the lines the text has
    QString firstLeftOut;    // the start of the first line not read, when there is one
};

// Each line is one channel, an empty line an empty one (blank lines at the end of the text are
// none). A line is a frequency, optionally followed by a name after a tab, a semicolon or a
// comma (not the comma of a decimal number: "462,5625" is read as typed, whatever the locale),
// or after "MHz" and a space ("462.5875 MHz (FRS 2)", the brackets dropped); a column after the
// name is not part of it. "MHz" after the number and spaces around it are dropped, and a plain
// decimal number with a "." is given the locale's decimal separator, as the list file's numbers
// are read. Control characters are dropped. When some line gives a name, an empty line gives an
// empty one (a spreadsheet's two columns). Only the first `most` lines are read.
Pasted Lines(const QString& text, int most);

} // namespace ClipboardText
