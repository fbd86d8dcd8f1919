#pragma once

// A main window for a test: errors recorded instead of shown, dialogs and questions answered
// by scripted prompts, and the steps a test takes to show it, find its actions and open a
// cell.

#include "ScriptedPrompts.h"
#include "TestFiles.h"
#include "window/uChProg.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;

namespace TestSupport {

class WindowFixture {
public:
    // Sets the locale (before the window is made: widgets keep the one they were made with);
    // the prompts record the errors the guard reports.
    explicit WindowFixture(const QString& locale = QStringLiteral("en_US"));
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TfQuarn_UHF_Radio& Window() { return *m_window; }
    TfQuarn_UHF_Radio* operator->() { return m_window.get(); }

    // Shows the window and waits until it is active, so that its shortcuts work; false when it
    // did not become active.
    [[nodiscard]] bool ShowActive();
    // Shows the window and waits until the plan shown at start is read; false when it was not.
    [[nodiscard]] bool ShowStarted();
    QAction* Action(const char* name) const;
    // Makes `row` current with its editor focused; null when the editor did not come.
    QLineEdit* EditorAt(int row);

    ScriptedPrompts prompts;                  // how the window's dialogs and questions are answered
    QStringList& reported = prompts.reported; // the errors, in order

private:
    std::unique_ptr<TfQuarn_UHF_Radio> m_window;
};

// The frame of a window test: a new window for each test function, and a folder of the test's
// own. A test class that does more at its start calls init() from its own.
class WindowTest : public QObject {
    Q_OBJECT
protected:
    ScratchDir dir;
    std::unique_ptr<WindowFixture> fixture;
    TfQuarn_UHF_Radio* window = nullptr;

protected slots:
    void init();
    void cleanup();
};

} // namespace TestSupport
