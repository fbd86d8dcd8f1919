#include "TestWindow.h"

#include "grid/StringGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

namespace TestSupport {

WindowFixture::WindowFixture(const QString& locale) {
    QLocale::setDefault(QLocale(locale));
    m_window = std::make_unique<TfQuarn_UHF_Radio>();
    m_window->SetPrompts(&prompts);
}

WindowFixture::~WindowFixture() {
    m_window.reset();
}

bool WindowFixture::ShowActive() {
    m_window->activateWindow();
    return ShowStarted() && QTest::qWaitForWindowActive(m_window.get());
}

bool WindowFixture::ShowStarted() {
    m_window->show();
    return QTest::qWaitFor([this] { return m_window->IsStarted(); });
}

QAction* WindowFixture::Action(const char* name) const {
    return m_window->findChild<QAction*>(QString::fromLatin1(name));
}

QLineEdit* WindowFixture::EditorAt(int row) {
    m_window->Grid->SetRow(row);
    m_window->Grid->setFocus();
    QLineEdit* editor = nullptr;
    const bool focused = QTest::qWaitFor(
        [&] { return (editor = m_window->Grid->CellEditor()) && editor->hasFocus(); });
    return focused ? editor : nullptr;
}

void WindowTest::init() {
    fixture = std::make_unique<WindowFixture>();
    window = &fixture->Window();
}

void WindowTest::cleanup() {
    fixture.reset();
}

} // namespace TestSupport
