// The log page: lines sent through the log hook, kept to a bounded length.

#include "uChProg.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int kTrimAbove = 250; // more lines than this start a trim...
constexpr int kTrimTo = 225;    // ...down to this many, so trims come every 26th line
} // namespace

// An empty document is a page of no lines, unless its one line is an empty one that was logged.
int TfQuarn_UHF_Radio::LogLineCount() const {
    const QTextDocument* page = LogMemo->document();
    if (page->isEmpty())
        return m_logHoldsOneEmptyLine ? 1 : 0;
    return page->blockCount();
}

void TfQuarn_UHF_Radio::WatchLogEdits() {
    // The user's own editing decides what the page holds from then on.
    connect(LogMemo->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_logging)
            m_logHoldsOneEmptyLine = false;
    });
}

void TfQuarn_UHF_Radio::Log(const QString& S) {
    const QScopedValueRollback logging(m_logging, true);
    if (LogLineCount() > kTrimAbove) {
        // One edit for the whole batch, so the page is redrawn once.
        LogMemo->setUpdatesEnabled(false);
        QTextCursor oldest(LogMemo->document());
        oldest.beginEditBlock();
        const QTextBlock firstKept =
            LogMemo->document()->findBlockByNumber(LogLineCount() - kTrimTo);
        oldest.setPosition(firstKept.position(), QTextCursor::KeepAnchor);
        oldest.removeSelectedText();
        oldest.endEditBlock();
        LogMemo->setUpdatesEnabled(true);
    }
    if (LogLineCount() == 1 && LogMemo->document()->isEmpty())
        LogMemo->setPlainText(u'\n' + S); // after the empty line the page already holds
    else
        LogMemo->appendPlainText(S);
    m_logHoldsOneEmptyLine = LogMemo->document()->isEmpty(); // an empty text on an empty page
    // Lines are read from their start: the cursor waits at the start of a line, so that a long
    // line does not scroll the page sideways (moved only when it is not, which is cheap).
    if (!LogMemo->textCursor().atBlockStart()) {
        QTextCursor lastLine(LogMemo->document());
        lastLine.movePosition(QTextCursor::End);
        lastLine.movePosition(QTextCursor::StartOfBlock);
        LogMemo->setTextCursor(lastLine);
    }
    LogMemo->horizontalScrollBar()->setValue(LogMemo->horizontalScrollBar()->minimum());
}

QStringList TfQuarn_UHF_Radio::LogLines() const {
    return LogLineCount() == 0 ? QStringList() : LogMemo->toPlainText().split(u'\n');
}
