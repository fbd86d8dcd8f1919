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
};

// A frequency a line (blank lines skipped), optionally followed by a name after a tab, a
// semicolon or a comma (not the comma of a decimal number in a locale that writes one);
// "MHz" after the number and spaces around it are dropped, and a plain decimal number with a
// "." is given the locale's decimal separator, as the list file's numbers are read.
QList<PastedLine> Lines(const QString& text);

} // namespace ClipboardText
