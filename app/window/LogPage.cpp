#include "window/LogPage.h"

#include <QFontDatabase>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kTrimAbove = 250; // more lines than this start a trim...
constexpr int kTrimTo = 225;    // ...down to this many, so trims come every 26th line

QFont LogFont() {
    QFont font(QStringLiteral("Courier New"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

LogPage::LogPage(QWidget* parent) : QPlainTextEdit(parent) {
    setFont(LogFont());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user's own editing decides what the page holds from then on.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_logging)
            return;
        m_holdsOneEmptyLine = false;
        m_endsWithLoggedLine = false;
    });
}

// An empty document is a page of no lines, unless its one line is an empty one that was logged.
int LogPage::LineCount() const {
    if (document()->isEmpty())
        return m_holdsOneEmptyLine ? 1 : 0;
    return document()->blockCount();
}

void LogPage::Log(const QString& S) {
    const QScopedValueRollback logging(m_logging, true);
    if (LineCount() > kTrimAbove)
        TrimOldest();
    Append(S);
    m_holdsOneEmptyLine = document()->isEmpty(); // an empty text on an empty page
    m_endsWithLoggedLine = true;
    // Lines are read from their start: the cursor waits at the start of a line, so that a long
    // line does not scroll the page sideways (moved only when it is not, which is cheap).
    if (!textCursor().atBlockStart()) {
        QTextCursor lastLine(document());
        lastLine.movePosition(QTextCursor::End);
        lastLine.movePosition(QTextCursor::StartOfBlock);
        setTextCursor(lastLine);
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

// One edit for the whole batch, so the page is redrawn once.
void LogPage::TrimOldest() {
    setUpdatesEnabled(false);
    QTextCursor oldest(document());
    oldest.beginEditBlock();
    const QTextBlock firstKept = document()->findBlockByNumber(LineCount() - kTrimTo);
    oldest.setPosition(firstKept.position(), QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
    oldest.endEditBlock();
    setUpdatesEnabled(true);
}

void LogPage::Append(const QString& S) {
    if (LineCount() == 1 && document()->isEmpty()) {
        setPlainText(u'\n' + S); // after the empty line the page already holds
        return;
    }
    // A line the user began at the end of the page (a line break typed there) takes the text.
    const QTextBlock last = document()->lastBlock();
    if (!m_endsWithLoggedLine && !document()->isEmpty() && last.text().isEmpty()) {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(S);
        return;
    }
    appendPlainText(S);
}

void LogPage::ShowNewest() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

QStringList LogPage::Lines() const {
    return LineCount() == 0 ? QStringList() : toPlainText().split(u'\n');
}
