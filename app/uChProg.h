#pragma once

// The main window: the channel table on its "Frequency" page, the log page, the menus and the
// status line, with the stages of its creation, show and close.

#include "plan/ChannelTable.h"
#include "FileDialogs.h"
#include "placement/OuterPlacement.h"
#include "ReadProgress.h"
#include "placement/ScreenFit.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QWidget;
class QUndoStack;
class QUrl;
class StringGrid;

class TfQuarn_UHF_Radio : public QMainWindow {
    Q_OBJECT
public:
    explicit TfQuarn_UHF_Radio(QWidget* parent = nullptr);
    ~TfQuarn_UHF_Radio() override;

    // Where the window is fitted; tests supply their own monitors.
    using ScreenProvider = std::function<ScreenFit::ScreenArea()>;
    void SetScreenProvider(ScreenProvider provider);

    // How the Open and Save dialogs are answered; tests answer without a dialog.
    void SetFileDialogRunner(FileDialogRunner runner);
    // How long a read runs before it shows its progress.
    void SetReadProgressDelay(std::chrono::milliseconds delay);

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
    void SetOuterSize(const QSize& size);
    // Moves the edges given; an edge not given stays where it is, or where the window system
    // puts the window when it has not placed it yet.
    void MoveOuterEdges(std::optional<int> left, std::optional<int> top);

    // The frequency list file and the File menu.
    // Reading sets the channels the file names; the others keep their entries unless the table
    // is to be emptied first, which happens once the file is open.
    // A long read shows its progress and can be cancelled: the answer is then false, and
    // nothing changed.
    bool ReadFreq(const QString& filename,
                  ChannelTable::Others others = ChannelTable::Others::Kept);
    void SaveFreq(const QString& Filename);
    void Open1Click();
    void Save1Click();
    void OpenListFile(const QString& path); // Open, once the file is chosen

    // CHIRP CSV, out and in.
    void ExportChirp1Click();
    void ImportChirp1Click();
    void ImportChirpCsv(const QString& path);

    // The channel card.
    void PrintCard1Click();
    void ExportCard1Click();
    QString CardTitle() const;

    // Edit commands.
    void Pack();
    void MoveUp1Click();
    void MoveDown1Click();
    void ClearAll1Click();
    void InsertLine1Click();
    void DeleteLine1Click();
    void USAStandard1Click();
    // Each change above is one step of the table's history.
    void Undo1Click();
    void Redo1Click();

    // The channel table the grid shows.
    ChannelTable& Table() { return *m_table; }

    QString ChProgINIFilename;
    QString SettingsFN;

    StringGrid* Grid = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (TfQuarn_UHF_Radio::*command)());
    void ApplySizeConstraints();
    void FirstExposed();
    QSize MinimumOuterSize();

    void FormCreate();
    void FormShow();
    void FormClose();

    void InstallLogHook();
    void SettingsReadStage();
    void WriteChannelLabels();
    void InitialListStage();
    void SettingsWriteStage();
    int LogLineCount() const;
    void WatchLogEdits();

    // Runs a change of the table as one undoable step named `name` (none if nothing changed).
    void Step(const QString& name, const std::function<void()>& change);
    void TypeEntry(int channel, const QString& text);
    void PackAndLog();
    void DropFiles(const QList<QUrl>& urls);
    void LogUnusedLines(const QString& filename, const FreqList::ReadResult& report);
    void BuildHistoryMenu(QMenu* edit);

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsFreq = nullptr;
    QWidget* tsLog = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QGroupBox* gbControl = nullptr;
    QLabel* BrellinLogo = nullptr;
    QLabel* StatusLine = nullptr;
    QList<QAction*> m_menuActions;
    ScreenProvider m_screens;
    FileDialogRunner m_fileDialog;
    std::chrono::milliseconds m_readProgressDelay = ReadProgress::kDefaultDelay;
    ChannelTable* m_table = nullptr;
    QUndoStack* m_history = nullptr;
    int m_typingVisit = 0;               // a new visit to a cell starts a new typing step
    bool m_logging = false;              // Log is changing the page
    bool m_logHoldsOneEmptyLine = false; // the page's document is empty but holds a logged line
    bool m_shownOnce = false;
    OuterPlacement m_placement;
    bool m_exposed = false; // the window has been exposed (its frame may still be unknown)
};
