#pragma once

// The main window: the channel table on its "Frequency" page, the log page, the menus and the
// status line, with the stages of its creation, show and close.

#include "Confirm.h"
#include "FileDialogs.h"
#include "ImportPreview.h"
#include "PrintDialog.h"
#include "ReadProgress.h"
#include "WindowFrame.h"
#include "plan/ChannelTable.h"
#include "settings/DialogFolders.h"
#include "settings/RecentFiles.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class IniFile;
class QAction;
class LogPage;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class QUrl;
class StatusLabel;
class StringGrid;
class TableHistory;

class TfQuarn_UHF_Radio : public QMainWindow {
    Q_OBJECT
public:
    explicit TfQuarn_UHF_Radio(QWidget* parent = nullptr);
    ~TfQuarn_UHF_Radio() override;

    // The files named on the command line (a file manager's Open With): the first is opened
    // once the window is shown, in place of the remembered list file, or imported over it when
    // it is a CHIRP CSV.
    void OpenAtStart(const QStringList& files);

    // Where the window is fitted; tests supply their own monitors.
    using ScreenProvider = WindowFrame::ScreenProvider;
    void SetScreenProvider(ScreenProvider provider);

    // How the Open and Save dialogs and the print dialog are answered; tests answer without
    // a dialog.
    void SetFileDialogRunner(FileDialogRunner runner);
    void SetPrintDialogRunner(PrintDialogRunner runner);
    // How the questions before something is lost are answered.
    void SetConfirmRunner(ConfirmRunner runner);
    void SetCloseQuestionRunner(CloseQuestionRunner runner);
    // Which rows of a CHIRP CSV are imported.
    void SetImportPreviewRunner(ImportPreviewRunner runner);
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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (TfQuarn_UHF_Radio::*command)());
    QSize MinimumOuterSize();

    void FormCreate();
    void FormShow();
    void FormClose();
    bool MayClose();

    void InstallLogHook();
    void SettingsReadStage();
    void WriteChannelLabels();
    void InitialListStage();
    bool OpenStartFile(const QString& path);
    void SettingsWriteStage();

    void PackAndLog();
    void DropFiles(const QList<QUrl>& urls);
    void LogUnusedLines(const QString& filename, const FreqList::ReadResult& report);
    void BuildHistoryMenu(QMenu* edit);
    void BuildRecentMenu(QMenu* file);
    void ShowRecentFiles();
    void Remember(const QString& listFile);

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsFreq = nullptr;
    QWidget* tsLog = nullptr;
    LogPage* LogMemo = nullptr;
    QGroupBox* gbControl = nullptr;
    QLabel* BrellinLogo = nullptr;
    StatusLabel* StatusLine = nullptr;
    QList<QAction*> m_menuActions;
    FileDialogRunner m_fileDialog;
    PrintDialogRunner m_printDialog;
    ConfirmRunner m_confirm;
    CloseQuestionRunner m_closeQuestion;
    ImportPreviewRunner m_importPreview;
    std::chrono::milliseconds m_readProgressDelay = ReadProgress::kDefaultDelay;
    ChannelTable* m_table = nullptr;
    TableHistory* m_history = nullptr;
    WindowFrame* m_frame = nullptr;
    std::unique_ptr<IniFile> m_settings; // read at start, written at close
    RecentFiles m_recent;
    DialogFolders m_folders;
    QMenu* m_recentMenu = nullptr;
    bool m_shownOnce = false;
    QStringList m_startFiles; // named on the command line
    bool m_closing = false;   // closing asks its questions: a further close request waits
};
