#pragma once

// The log page: a plain-text page that the program's log lines are appended to, kept to a
// bounded length, and that the user may edit as well.

#include <QPlainTextEdit>
#include <QStringList>

class LogPage : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogPage(QWidget* parent = nullptr);

    void Log(const QString& S);
    QStringList Lines() const;
    // Scrolls to the last line, at its start.
    void ShowNewest();

private:
    int LineCount() const;
    void TrimOldest();
    void Append(const QString& S);

    bool m_logging = false;            // Log is changing the page
    bool m_holdsOneEmptyLine = false;  // the document is empty but holds a logged line
    bool m_endsWithLoggedLine = false; // the last line is a logged one, not the user's
};
