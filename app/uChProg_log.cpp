// The log page: lines sent through the log hook, kept to a bounded length.

#include "uChProg.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int kTrimAbove = 250; // more lines than this start a trim...
constexpr int kTrimTo = 225;    // ...down to this many, so trims come every 26th line
} // namespace

int TfQuarn_UHF_Radio::LogLineCount() const {
    const QTextDocument* page = LogMemo->document();
    return page->isEmpty() ? 0 : page->blockCount();
}

void TfQuarn_UHF_Radio::Log(const QString& S) {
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
    LogMemo->appendPlainText(S);
}

QStringList TfQuarn_UHF_Radio::LogLines() const {
    return LogLineCount() == 0 ? QStringList() : LogMemo->toPlainText().split(u'\n');
}
