#pragma once

// The main window: the channel table on its "Frequency" page, the log page, the menus and the
// status line, with the stages of its creation, show and close.

#include "dialogs/Prompts.h"
#include "document/PlanDocument.h"
#include "document/Session.h"
#include "plan/ChannelTable.h"
#include "window/EventGuard.h"
#include "window/WindowFrame.h"

#include <QMainWindow>
#include <memory>

class SettingsStore;
class QAction;
class LogPage;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;
class QUrl;
class StatusLabel;
class CoordinationLine;
class StringGrid;
class WindowMenus;

class TfQuarn_UHF_Radio : public QMainWindow {
    Q_OBJECT
public:
    explicit TfQuarn_UHF_Radio(QWidget* parent = nullptr);
    ~TfQuarn_UHF_Radio() override;

    // Whether the plan shown at start has been read: it is, once the window is on screen.
    bool IsStarted() const { return m_started; }
    // The system ends the program (a signal, the session's end), and nobody may be there to
    // answer: the settings are written, and an unsaved plan is kept for the next start to
    // offer back, without a question. The window then closes without asking.
    void EndedBySystem();

    // Where the window is fitted; tests supply their own monitors.
    using ScreenProvider = WindowFrame::ScreenProvider;
    void SetScreenProvider(ScreenProvider provider);

    // How questions are asked and dialogs shown; tests answer without showing them. The
    // prompts are the caller's, and outlive the window.
    void SetPrompts(Prompts* prompts);

    // The log page; reached through the log hook.
    void Log(const QString& S);
    QStringList LogLines() const;

    // The status line's one text.
    void Stat(const QString& S);
    QString StatusText() const;

    void FitToScreen();
    void FormConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);

    // The window's bounds on the screen, frame included.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect& bounds);

    // Help: the user guide in the desktop's browser, and the About box.
    void UserGuide1Click();
    void About1Click();
    // Edit > Preferences...: what the program checks, remembered in the settings.
    void Preferences1Click();
    // File > Coordination Report...: every intermodulation hit of the plan, and its picture.
    void CoordinationReport1Click();

    // The plan: the menus' commands, the file it is kept in. The window only shows it.
    PlanDocument& Document() { return *m_document; }
    // The plan across runs: the start file (the command line's), the recovery copy.
    Session& PlanSession() { return m_session; }
    // The settings file.
    QString ChProgINIFilename() const;

    StringGrid* Grid = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs what Qt calls into the window through the guard: an error is shown, through the
    // prompts, and the program goes on.
    bool Guard(const std::function<void()>& action,
               EventGuard::Delivery delivery = EventGuard::Delivery::Now);

    void BuildLayout();
    QSize MinimumOuterSize();

    void FormCreate();
    void FormShow();
    void StartPlanOnceExposed(QEvent* event);
    void StartPlan();
    void FormClose();
    bool MayClose();

    void InstallLogHook();
    void SettingsReadStage();
    void WriteChannelLabels();
    void SettingsWriteStage();

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsFreq = nullptr;
    QWidget* tsLog = nullptr;
    LogPage* LogMemo = nullptr;
    QGroupBox* gbControl = nullptr;
    QLabel* BrellinLogo = nullptr;
    StatusLabel* StatusLine = nullptr;
    CoordinationLine* Coordination = nullptr; // beside it, while intermodulation hits
    SettingsStore* m_settings;                // read at start, written at close
    PlanDocument* m_document;
    Session m_session;
    WindowMenus* m_menus = nullptr;
    DialogPrompts m_dialogs;
    Prompts* m_prompts = &m_dialogs; // the document's and the window's questions
    WindowFrame* m_frame = nullptr;
    bool m_shownOnce = false;
    bool m_startQueued = false; // the plan is read once the window is exposed
    bool m_started = false;
    bool m_closing = false; // closing asks its questions: a further close request waits
    bool m_endedBySystem = false;
};
