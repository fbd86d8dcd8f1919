#pragma once

// A main window for a test: errors recorded instead of shown, file dialogs and questions
// answered without showing them, and the steps a test takes to show it, find its actions and open a
// cell.

#include "uChProg.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;

namespace TestSupport {

class WindowFixture {
public:
    // Sets the locale (before the window is made: widgets keep the one they were made with)
    // and records the errors the guard reports.
    explicit WindowFixture(const QString& locale = QStringLiteral("en_US"));
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TfQuarn_UHF_Radio& Window() { return *m_window; }
    TfQuarn_UHF_Radio* operator->() { return m_window.get(); }

    // Shows the window and waits until it is active, so that its shortcuts work; false when it
    // did not become active.
    [[nodiscard]] bool ShowActive();
    QAction* Action(const char* name) const;
    // Makes `row` current with its editor focused; null when the editor did not come.
    QLineEdit* EditorAt(int row);

    QStringList reported;              // the errors, in order
    QList<FileDialogRequest> requests; // the dialogs asked for
    std::optional<QString> answer;     // what the next dialog answers
    QStringList questions;             // the questions asked before something is lost
    bool confirm = true;               // how they are answered
    CloseAnswer closeAnswer = CloseAnswer::CloseWithoutSaving;
    // Which rows an import preview checks; unset, it keeps its first choice.
    std::function<std::optional<QList<int>>(const ChirpCsv::Import&)> choose;
    int previews = 0; // how many import previews were shown

private:
    std::unique_ptr<TfQuarn_UHF_Radio> m_window;
};

} // namespace TestSupport
