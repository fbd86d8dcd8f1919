// The main window: its layout, status line and size limits, the stages of its life (the
// settings read as it is shown, the plan once it is on screen, the settings written at close),
// the log page's hook, dropped files and the Help commands.

#include "window/uChProg.h"

#include "document/TableHistory.h"
#include "grid/StringGrid.h"
#include "platform/Errors.h"
#include "platform/Product.h"
#include "platform/Version.h"
#include "platform/uGenericLogger.h"
#include "settings/SettingsStore.h"
#include "window/BrellinLogo.h"
#include "window/CoordinationLine.h"
#include "window/EventGuard.h"
#include "window/Help.h"
#include "window/LogPage.h"
#include "window/MenuShortcutFilter.h"
#include "window/StatusLabel.h"
#include "window/WindowMenus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace {

constexpr int kMinimumOuterWidth = 535;
constexpr int kMinimumOuterHeight = 435;
constexpr QSize kClientSize(521, 365); // tab control, control box and status line
constexpr int kControlBoxHeight = 45;
constexpr int kStatusLineHeight = 19;
constexpr int kGridMargin = 3;

} // namespace

TfQuarn_UHF_Radio::TfQuarn_UHF_Radio(QWidget* parent)
    : QMainWindow(parent), m_settings(new SettingsStore(this)),
      m_document(new PlanDocument(*m_settings)), m_session(*m_document, *m_settings) {
    setObjectName(QStringLiteral("fQuarn_UHF_Radio"));
    m_document->setParent(this);
    SetPrompts(nullptr);
    connect(m_document, &PlanDocument::logged, this, &TfQuarn_UHF_Radio::Log);
    connect(m_document, &PlanDocument::statusChanged, this, &TfQuarn_UHF_Radio::Stat);
    setAcceptDrops(true);
    BuildLayout();
    m_document->SetView(Grid);
    const auto guarded = [this](const std::function<void()>& action) { Guard(action); };
    m_menus = new WindowMenus(
        *this, *m_document, *m_settings, *Grid, guarded,
        {// Exit closes the window the way its close box does, settings included.
         {QStringLiteral("Exit1"), [this] { close(); }},
         {QStringLiteral("UserGuide1"), [this] { Guard([this] { UserGuide1Click(); }); }},
         {QStringLiteral("About1"), [this] { Guard([this] { About1Click(); }); }},
         {QStringLiteral("Preferences1"), [this] { Guard([this] { Preferences1Click(); }); }},
         {QStringLiteral("CoordinationReport1"),
          [this] { Guard([this] { CoordinationReport1Click(); }); }}});
    qApp->installEventFilter(new MenuShortcutFilter(m_menus->Actions(), this));
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    m_frame = new WindowFrame(*this, MinimumOuterSize());
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TfQuarn_UHF_Radio::EndedBySystem);
    Guard([this] { FormCreate(); });
}

TfQuarn_UHF_Radio::~TfQuarn_UHF_Radio() {
    // The document goes with the window's children, after this part of the window is gone:
    // nothing it does on the way may reach it, and the grid goes before the table.
    m_document->disconnect(this);
    m_settings->disconnect(this);
    m_settings->disconnect(m_menus);
    m_document->Table().disconnect(this);
    m_document->History().disconnect(this);
    delete Grid;
}

bool TfQuarn_UHF_Radio::Guard(const std::function<void()>& action, EventGuard::Delivery delivery) {
    return EventGuard::Run(*m_prompts, this, action, delivery);
}

void TfQuarn_UHF_Radio::BuildLayout() {
    setWindowTitle(QString::fromLatin1(Product::Name) + QStringLiteral(" (") +
                   Version::BuildText() + u')');
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(file));
    setWindowIcon(icon);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // The menu bar and the status line keep the system's fonts.
    menuBar()->setFont(QApplication::font(menuBar()));
    statusBar()->setFont(QApplication::font(statusBar()));

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsFreq = new QWidget;
    tsFreq->setObjectName(QStringLiteral("tsFreq"));
    Grid = new StringGrid(m_document->Table(), m_document->Checker(), tsFreq);
    Grid->setObjectName(QStringLiteral("Grid"));
    TableHistory* history = &m_document->History();
    Grid->Model()->SetTypingHandler(
        [history](int channel, const QString& text) { history->Type(channel, text); });
    Grid->Model()->SetNamingHandler(
        [history](int channel, const QString& name) { history->Name(channel, name); });
    Grid->Model()->SetChoosingHandler(
        [this](int channel, const ChannelField& field, const QString& value) {
            Guard([&] { m_document->Edits().SetField(channel, field, value); });
        });
    connect(Grid->View()->Delegate(), &LiveCellDelegate::entryDone, history,
            &TableHistory::EndTyping);
    connect(Grid->View(), &GridView::typedWhereNothingIsTyped, this, [this](const QString& column) {
        Stat(tr("Nothing is typed in the %1 column: a frequency goes in Frequency, a "
                "name in Name, the rest in Edit > Channel Settings")
                 .arg(column));
    });
    Grid->View()->Delegate()->SetDeleteHandler([this] {
        bool cleared = false;
        Guard([this, &cleared] { cleared = m_document->Edits().DeleteSelected(); });
        return cleared;
    });
    auto* freqLayout = new QVBoxLayout(tsFreq);
    freqLayout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    freqLayout->addWidget(Grid);
    PageControl1->addTab(tsFreq, tr("Frequency"));

    tsLog = new QWidget;
    tsLog->setObjectName(QStringLiteral("tsLog"));
    LogMemo = new LogPage(tsLog);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setAccessibleName(tr("Log"));
    auto* logLayout = new QVBoxLayout(tsLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->addWidget(LogMemo);
    PageControl1->addTab(tsLog, tr("Log"));
    PageControl1->setCurrentIndex(0);
    // The log opens at its newest line.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (PageControl1->widget(page) == tsLog)
            LogMemo->ShowNewest();
    });
    column->addWidget(PageControl1, 1);

    gbControl = new QGroupBox(client);
    gbControl->setObjectName(QStringLiteral("gbControl"));
    gbControl->setFixedHeight(kControlBoxHeight);
    BrellinLogo = new QLabel(gbControl);
    BrellinLogo->setObjectName(QStringLiteral("BrellinLogo"));
    BrellinLogo->setGeometry(4, 3, 84, 36);
    BrellinLogo->setPixmap(PaintBrellinLogo(devicePixelRatioF()));
    BrellinLogo->setToolTip(QStringLiteral("Brellin"));
    column->addWidget(gbControl);
    setCentralWidget(client);
    setTabOrder(PageControl1, gbControl);
    Grid->setFocus(); // typing goes straight into the current cell

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(kStatusLineHeight);
    bar->setSizeGripEnabled(true);
    StatusLine = new StatusLabel(bar);
    StatusLine->setObjectName(QStringLiteral("StatusText"));
    bar->addPermanentWidget(StatusLine, 1);
    Coordination = new CoordinationLine(*Grid->Model(), *m_settings, bar);
    bar->addPermanentWidget(Coordination);
}

void TfQuarn_UHF_Radio::SetScreenProvider(ScreenProvider provider) {
    m_frame->SetScreenProvider(std::move(provider));
}

void TfQuarn_UHF_Radio::Stat(const QString& S) {
    StatusLine->SetStatus(S);
}

QString TfQuarn_UHF_Radio::StatusText() const {
    return StatusLine->Status();
}

void TfQuarn_UHF_Radio::FormConstrainedResize(int& MinWidth, int& MinHeight, int& /*MaxWidth*/,
                                              int& /*MaxHeight*/) {
    MinWidth = kMinimumOuterWidth;
    MinHeight = kMinimumOuterHeight;
}

QSize TfQuarn_UHF_Radio::MinimumOuterSize() {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    FormConstrainedResize(minWidth, minHeight, maxWidth, maxHeight);
    return {minWidth, minHeight};
}

QRect TfQuarn_UHF_Radio::OuterBounds() const {
    return m_frame->OuterBounds();
}

void TfQuarn_UHF_Radio::SetOuterBounds(const QRect& bounds) {
    m_frame->SetOuterBounds(bounds);
}

void TfQuarn_UHF_Radio::FitToScreen() {
    m_frame->FitToScreen();
}

void TfQuarn_UHF_Radio::FormCreate() {
    Grid->SetRowCount(StringGrid::Rows);
}

void TfQuarn_UHF_Radio::WriteChannelLabels() {
    Grid->SetCells(ChannelTableModel::LabelColumn, 0, tr("Channel"));
    Grid->SetCells(ChannelTableModel::EntryColumn, 0, tr("Frequency"));
    Grid->SetCells(ChannelTableModel::NameColumn, 0, tr("Name"));
    Grid->SetCells(ChannelTableModel::ServiceColumn, 0, tr("Service"));
    for (int row = 1; row <= ChannelPlan::ChannelCount; ++row)
        Grid->SetCells(ChannelTableModel::LabelColumn, row, u' ' + ChannelPlan::ChannelName(row));
}

// Before the window is on screen: its place and size, and the table's labels.
void TfQuarn_UHF_Radio::FormShow() {
    Stat(tr("Initializing..."));
    InstallLogHook();
    SettingsReadStage();
    WriteChannelLabels();
    FitToScreen();
}

// Once the window is on screen, so that a progress box, an error box or the import preview
// opens over it: the list shown at start, then a CHIRP CSV named on the command line, which is
// imported as the Import command does, one step that Undo takes back.
void TfQuarn_UHF_Radio::StartPlan() {
    {
        // What the start-up puts into the table is where the history begins.
        const auto startHistory = qScopeGuard([this] { m_document->History().Clear(); });
        // A remembered file that cannot be read is reported and changes nothing; the table is
        // still packed and ready.
        Guard([this] {
            m_session.ShowStartPlan(
                [this](const std::function<void()>& action) { return Guard(action); });
        });
        m_document->Edits().Pack();
        Stat(tr("Ready..."));
    }
    m_started = true;
    Guard([this] { m_session.OfferRecoveredPlan(); });
    if (const QString csv = m_session.TakeStartImport(); !csv.isEmpty())
        Guard([this, &csv] { m_document->ImportCsv(csv); });
}

void TfQuarn_UHF_Radio::FormClose() {
    SettingsWriteStage();
}

void TfQuarn_UHF_Radio::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    windowHandle()->installEventFilter(this);
    // The window is not on screen yet: an error box waits for the event loop.
    Guard([this] { FormShow(); }, EventGuard::Delivery::Queued);
}

// The plan is read once the window is first exposed, from the event loop: boxes opened from
// within the expose event would come before the window is drawn.
void TfQuarn_UHF_Radio::StartPlanOnceExposed(QEvent* event) {
    if (m_startQueued || event->type() != QEvent::Expose || !windowHandle()->isExposed())
        return;
    m_startQueued = true;
    QTimer::singleShot(0, this, [this] { Guard([this] { StartPlan(); }); });
}

// Changes that are in no file are the one thing closing loses without a way back: with such
// changes, closing asks first. Saving through the Save dialog and then closing needs the save
// to have happened; Cancel keeps the window open.
bool TfQuarn_UHF_Radio::MayClose() {
    if (m_document->IsSaved())
        return true;
    switch (m_prompts->AskBeforeClosing(this)) {
    case CloseAnswer::CloseWithoutSaving:
        return true;
    case CloseAnswer::Save:
        Guard([this] { m_document->Save(); });
        return m_document->IsSaved();
    case CloseAnswer::Cancel:
        break;
    }
    return false;
}

// While closing asks its question, its Save dialog or its settings box, a further close request
// (the window manager's close box, sent to this window whatever box is open) is answered as
// Cancel. Qt takes a close request that comes while one is handled as granted and would end
// the program without an answer; it is stopped at the native window, before Qt sees it.
bool TfQuarn_UHF_Radio::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle())
        StartPlanOnceExposed(event);
    if (m_closing && event->type() == QEvent::Close && watched == windowHandle()) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfQuarn_UHF_Radio::closeEvent(QCloseEvent* event) {
    if (m_endedBySystem) { // what is to be kept was written
        event->accept();
        return;
    }
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const auto closed = qScopeGuard([this] { m_closing = false; });
    if (!MayClose()) {
        event->ignore();
        return;
    }
    // When the settings cannot be written the window stays open, unless the user chooses to
    // close without them: a broken settings folder must not keep the program from ending.
    const EventGuard::Outcome outcome = EventGuard::RunOrGiveUp(
        *m_prompts, this, [this] { FormClose(); }, tr("Close &Without Saving Settings"));
    if (outcome == EventGuard::Outcome::Failed)
        event->ignore(); // the close is abandoned; the window stays open
    else
        event->accept();
}

// --- Settings ----------------------------------------------------------------------------------

// The settings' stages are the session's; the window gives and takes its place.
void TfQuarn_UHF_Radio::SettingsReadStage() {
    m_frame->Restore(m_session.ReadSettings());
}

QString TfQuarn_UHF_Radio::ChProgINIFilename() const {
    return m_settings->Path();
}

void TfQuarn_UHF_Radio::SettingsWriteStage() {
    m_session.WriteSettings(OuterBounds());
}

void TfQuarn_UHF_Radio::EndedBySystem() {
    if (!m_started || m_endedBySystem) // before the start nothing is the user's yet
        return;
    m_endedBySystem = true;
    EventGuard::RunUnattended([this] { m_session.KeepUnsavedPlan(); });
    EventGuard::RunUnattended([this] { SettingsWriteStage(); });
}

// --- The log page, dropped files, Help ---------------------------------------------------------

void TfQuarn_UHF_Radio::InstallLogHook() {
    uGenericLogger::LogHook hook;
    hook.operation = [](QObject* receiver, const QString& text) {
        static_cast<TfQuarn_UHF_Radio*>(receiver)->Log(text);
    };
    hook.receiver = this;
    uGenericLogger::SetLogHook(hook);
}

void TfQuarn_UHF_Radio::Log(const QString& S) {
    LogMemo->Log(S);
}

QStringList TfQuarn_UHF_Radio::LogLines() const {
    return LogMemo->Lines();
}

void TfQuarn_UHF_Radio::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// A file dropped opens as Open opens it: a list file read, a CHIRP CSV imported.
void TfQuarn_UHF_Radio::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    Guard([this, &urls] { m_document->OpenDropped(urls); });
}

void TfQuarn_UHF_Radio::SetPrompts(Prompts* prompts) {
    m_prompts = prompts ? prompts : &m_dialogs;
    m_prompts->SetWindow(this);
    m_document->SetAsks(m_prompts);
}

void TfQuarn_UHF_Radio::UserGuide1Click() {
    const QString guide = Help::UserGuideFile();
    if (guide.isEmpty())
        throw InOutError(tr("The user guide is not installed with the program"));
    const QString notOpened = tr("No browser opened the user guide %1").arg(guide);
    // An opener that fails after it started says so from the event loop, through the guard.
    const auto failedLater = [this, notOpened](const QString& why) {
        Guard([&] { throw InOutError(notOpened + QStringLiteral(": ") + why); });
    };
    if (!m_prompts->ShowPage(QUrl::fromLocalFile(guide), failedLater))
        throw InOutError(notOpened);
}

void TfQuarn_UHF_Radio::Preferences1Click() {
    if (const std::optional<Preferences> chosen =
            m_prompts->EditPreferences(this, Coordination->Current()))
        Coordination->Set(*chosen);
}

// Computed at the preferences' margin, whether or not the grid marks the hits.
void TfQuarn_UHF_Radio::CoordinationReport1Click() {
    const ChannelTable& table = m_document->Table();
    CoordinationReport::Plan plan = CoordinationReport::Of(
        m_document->Title(), table.Entries(), table.AllDetails(), m_document->Reading(),
        Coordination->Current().margin, table.PlanSite().Transmitters());
    plan.scan = m_document->Checker().Scanned();
    plan.threshold = m_document->Checker().Threshold();
    plan.keptOut = table.PlanSite().KeptOut();
    m_prompts->ShowCoordination(this, plan, m_document->ListFile());
}

void TfQuarn_UHF_Radio::About1Click() {
    m_prompts->Inform(tr("About ") + QString::fromLatin1(Product::Name),
                      Help::AboutText(ChProgINIFilename(), m_document->ListFile()));
}
