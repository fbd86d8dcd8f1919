// The main window's layout, menus, status line, size limits and life cycle.

#include "uChProg.h"

#include "BrellinLogo.h"
#include "EventGuard.h"
#include "MenuShortcutFilter.h"
#include "StringGrid.h"
#include "platform/Version.h"
#include "platform/uGenericLogger.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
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
constexpr int kHistorySteps = 1000;

ScreenFit::ScreenArea SystemScreens() {
    ScreenFit::ScreenArea area;
    area.monitorCount = int(QGuiApplication::screens().size());
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        area.workArea = primary->availableGeometry();
        area.desktop = primary->virtualGeometry();
    }
    return area;
}

QFont LogFont() {
    QFont font(QStringLiteral("Courier New"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

TfQuarn_UHF_Radio::TfQuarn_UHF_Radio(QWidget* parent)
    : QMainWindow(parent), m_screens(SystemScreens), m_fileDialog(RunFileDialog),
      m_table(new ChannelTable(this)), m_history(new QUndoStack(this)) {
    setObjectName(QStringLiteral("fQuarn_UHF_Radio"));
    setAcceptDrops(true);
    m_history->setUndoLimit(kHistorySteps);
    connect(m_table, &ChannelTable::currentRowChanged, this, [this] { ++m_typingVisit; });
    BuildLayout();
    BuildMenus();
    qApp->installEventFilter(new MenuShortcutFilter(m_menuActions, this));
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    ApplySizeConstraints();
    EventGuard::Run(this, [this] { FormCreate(); });
}

TfQuarn_UHF_Radio::~TfQuarn_UHF_Radio() {
    // The history and the table go with the window's children, after this part of the window
    // is gone: nothing they do on the way may reach it, and the grid goes before the table.
    m_history->disconnect(this);
    m_table->disconnect(this);
    delete Grid;
}

void TfQuarn_UHF_Radio::BuildLayout() {
    setWindowTitle(QStringLiteral("Quarn UHF Radio"));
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
    Grid = new StringGrid(*m_table, tsFreq);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->Model()->SetTypingHandler(
        [this](int channel, const QString& text) { TypeEntry(channel, text); });
    auto* freqLayout = new QVBoxLayout(tsFreq);
    freqLayout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    freqLayout->addWidget(Grid);
    PageControl1->addTab(tsFreq, QStringLiteral("Frequency"));

    tsLog = new QWidget;
    tsLog->setObjectName(QStringLiteral("tsLog"));
    LogMemo = new QPlainTextEdit(tsLog);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setFont(LogFont());
    LogMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    LogMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WatchLogEdits();
    auto* logLayout = new QVBoxLayout(tsLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->addWidget(LogMemo);
    PageControl1->addTab(tsLog, QStringLiteral("Log"));
    PageControl1->setCurrentIndex(0);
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
    StatusLine = new QLabel(bar);
    StatusLine->setObjectName(QStringLiteral("StatusText"));
    bar->addPermanentWidget(StatusLine, 1);
}

QAction* TfQuarn_UHF_Radio::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                       const QKeySequence& shortcut,
                                       void (TfQuarn_UHF_Radio::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (command)
        connect(action, &QAction::triggered, this, [this, command] {
            EventGuard::Run(this, [this, command] { (this->*command)(); });
        });
    m_menuActions.append(action);
    return action;
}

void TfQuarn_UHF_Radio::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    AddCommand(file, "Open1", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
               &TfQuarn_UHF_Radio::Open1Click);
    AddCommand(file, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
               &TfQuarn_UHF_Radio::Save1Click);
    AddCommand(file, "ExportChirp1", QStringLiteral("&Export CHIRP CSV..."),
               QKeySequence(Qt::CTRL | Qt::Key_E), &TfQuarn_UHF_Radio::ExportChirp1Click);
    AddCommand(file, "ImportChirp1", QStringLiteral("&Import CHIRP CSV..."),
               QKeySequence(Qt::CTRL | Qt::Key_I), &TfQuarn_UHF_Radio::ImportChirp1Click);
    AddCommand(file, "PrintCard1", QStringLiteral("&Print Channel Card..."),
               QKeySequence(Qt::CTRL | Qt::Key_P), &TfQuarn_UHF_Radio::PrintCard1Click);
    AddCommand(file, "ExportCard1", QStringLiteral("Export Channel Card as P&DF..."),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
               &TfQuarn_UHF_Radio::ExportCard1Click);
    QAction* exit = AddCommand(file, "Exit1", QStringLiteral("E&xit"),
                               QKeySequence(Qt::ALT | Qt::Key_X), nullptr);
    // Exit closes the window the way its close box does, settings included.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    AddCommand(edit, "PacK1", QStringLiteral("Pac&k"), QKeySequence(Qt::Key_F4),
               &TfQuarn_UHF_Radio::Pack);
    AddCommand(edit, "MoveUp1", QStringLiteral("Move &Up"), QKeySequence(Qt::Key_F2),
               &TfQuarn_UHF_Radio::MoveUp1Click);
    AddCommand(edit, "MoveDown1", QStringLiteral("Move &Down"), QKeySequence(Qt::Key_F3),
               &TfQuarn_UHF_Radio::MoveDown1Click);
    AddCommand(edit, "ClearAll1", QStringLiteral("&Clear All"), QKeySequence(Qt::ALT | Qt::Key_C),
               &TfQuarn_UHF_Radio::ClearAll1Click);
    AddCommand(edit, "InsertLine1", QStringLiteral("&Insert Line"),
               QKeySequence(Qt::CTRL | Qt::Key_Insert), &TfQuarn_UHF_Radio::InsertLine1Click);
    AddCommand(edit, "DeleteLine1", QStringLiteral("D&elete Line"),
               QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfQuarn_UHF_Radio::DeleteLine1Click);
    AddCommand(edit, "USAStandard1", QStringLiteral("&USA Standard"),
               QKeySequence(Qt::ALT | Qt::Key_U), &TfQuarn_UHF_Radio::USAStandard1Click);
    BuildHistoryMenu(edit);
}

// Undo and Redo follow the described items; their captions name the step, and they are
// disabled when there is nothing to take back or bring again.
void TfQuarn_UHF_Radio::BuildHistoryMenu(QMenu* edit) {
    // "U" is taken twice in this menu already (Move Up, USA Standard): Undo's access key is N.
    QAction* undo = AddCommand(edit, "Undo1", QStringLiteral("U&ndo"), QKeySequence::Undo,
                               &TfQuarn_UHF_Radio::Undo1Click);
    QAction* redo =
        AddCommand(edit, "Redo1", QStringLiteral("&Redo"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TfQuarn_UHF_Radio::Redo1Click);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const auto caption = [](const QString& verb, const QString& step) {
        return step.isEmpty() ? verb : verb + u' ' + step;
    };
    const auto update = [=] {
        undo->setEnabled(m_history->canUndo());
        undo->setText(caption(QStringLiteral("U&ndo"), m_history->undoText()));
        redo->setEnabled(m_history->canRedo());
        redo->setText(caption(QStringLiteral("&Redo"), m_history->redoText()));
    };
    connect(m_history, &QUndoStack::canUndoChanged, this, update);
    connect(m_history, &QUndoStack::canRedoChanged, this, update);
    connect(m_history, &QUndoStack::undoTextChanged, this, update);
    connect(m_history, &QUndoStack::redoTextChanged, this, update);
    update();
}

void TfQuarn_UHF_Radio::SetScreenProvider(ScreenProvider provider) {
    m_screens = std::move(provider);
}

void TfQuarn_UHF_Radio::Stat(const QString& S) {
    StatusLine->setText(S);
}

QString TfQuarn_UHF_Radio::StatusText() const {
    return StatusLine->text();
}

// ---- size and place -------------------------------------------------------------------------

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

// The limits are on the outer size; Qt takes them for the client area, so the frame, once the
// window system has drawn one, comes off.
void TfQuarn_UHF_Radio::ApplySizeConstraints() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize clientMinimum = MinimumOuterSize() - frame;
    if (minimumSize() != clientMinimum)
        setMinimumSize(clientMinimum);
}

// Until the window is first exposed the window system has not told Qt about its frame, and
// Qt places and sizes the client area instead. What was asked for then is made good now.
void TfQuarn_UHF_Radio::FirstExposed() {
    const OuterPlacement::Pending pending = m_placement.Exposed(frameGeometry());
    ApplySizeConstraints();
    const QSize frame = frameGeometry().size() - geometry().size();
    if (pending.size && !isMaximized() && !isFullScreen())
        resize(*pending.size - frame);
    if (pending.place)
        move(*pending.place);
    if (pending.refit)
        FitToScreen();
}

// The frame is known once the window is exposed and Qt has learnt its margins, which under a
// busy window manager can come after the first Expose (and in between Qt can report margins
// that are no frame at all): every Expose, move and resize until then looks again. (A window
// system that draws no frame reports none: its outer bounds are the client's, and what was
// asked for was made at once.)
bool TfQuarn_UHF_Radio::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const auto frameSeen = [this] {
        return OuterPlacement::PlausibleFrame(frameGeometry(), geometry());
    };
    if (watched == windowHandle() && !m_placement.FrameKnown() &&
        (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)) {
        if (type == QEvent::Expose)
            m_exposed = true;
        if (m_exposed && frameSeen())
            QTimer::singleShot(0, this, [this, frameSeen] {
                if (!m_placement.FrameKnown() && frameSeen())
                    FirstExposed();
            });
    }
    return QMainWindow::eventFilter(watched, event);
}

QRect TfQuarn_UHF_Radio::OuterBounds() const {
    return m_placement.Reported(frameGeometry());
}

void TfQuarn_UHF_Radio::SetOuterBounds(const QRect& bounds) {
    SetOuterSize(bounds.size());
    // Moved only when asked to: the first place is the window system's choice.
    const QRect current = OuterBounds();
    MoveOuterEdges(bounds.left() != current.left() ? std::optional(bounds.left()) : std::nullopt,
                   bounds.top() != current.top() ? std::optional(bounds.top()) : std::nullopt);
}

void TfQuarn_UHF_Radio::SetOuterSize(const QSize& size) {
    const QRect current = OuterBounds();
    const QSize frame = current.size() - geometry().size();
    const QSize outer = size.expandedTo(MinimumOuterSize());
    m_placement.AskSize(outer);
    if (outer != current.size())
        resize(outer - frame);
}

void TfQuarn_UHF_Radio::MoveOuterEdges(std::optional<int> left, std::optional<int> top) {
    if (const std::optional<QPoint> place = m_placement.AskEdges(left, top, OuterBounds()))
        move(*place);
}

void TfQuarn_UHF_Radio::FitToScreen() {
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    const QRect current = OuterBounds();
    const QRect fitted =
        ScreenFit::FitRect(current, ScreenFit::FitTarget(m_screens()), MinimumOuterSize());
    if (fitted != current)
        SetOuterBounds(fitted);
    m_placement.NoteFit();
}

void TfQuarn_UHF_Radio::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    ApplySizeConstraints();
}

void TfQuarn_UHF_Radio::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ApplySizeConstraints();
}

// ---- life cycle -----------------------------------------------------------------------------

void TfQuarn_UHF_Radio::FormCreate() {
    setWindowTitle(QStringLiteral("Quarn UHF Radio Frequency Programmer (") +
                   Version::VersionText() + u')');
    Grid->SetRowCount(StringGrid::Rows);
}

void TfQuarn_UHF_Radio::FormShow() {
    // What the start-up puts into the table is where the history begins.
    const auto startHistory = qScopeGuard([this] { m_history->clear(); });
    Stat(QStringLiteral("Initializing..."));
    InstallLogHook();
    setWindowTitle(QStringLiteral("Quarn Radio Channel (") + Version::BuildText() + u')');
    SettingsReadStage();
    WriteChannelLabels();
    // A remembered file that cannot be read is reported and changes nothing; the window is
    // still fitted to the screen, packed and ready.
    EventGuard::Run(
        this, [this] { InitialListStage(); }, EventGuard::Delivery::Queued);
    FitToScreen();
    Pack();
    Stat(QStringLiteral("Ready..."));
}

void TfQuarn_UHF_Radio::InstallLogHook() {
    uGenericLogger::LogHook hook;
    hook.operation = [](QObject* receiver, const QString& text) {
        static_cast<TfQuarn_UHF_Radio*>(receiver)->Log(text);
    };
    hook.receiver = this;
    uGenericLogger::SetLogHook(hook);
}

void TfQuarn_UHF_Radio::FormClose() {
    SettingsWriteStage();
}

void TfQuarn_UHF_Radio::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplySizeConstraints();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    windowHandle()->installEventFilter(this);
    // The window is not on screen yet: an error box waits for the event loop.
    EventGuard::Run(
        this, [this] { FormShow(); }, EventGuard::Delivery::Queued);
}

void TfQuarn_UHF_Radio::closeEvent(QCloseEvent* event) {
    // When the settings cannot be written the window stays open, unless the user chooses to
    // close without them: a broken settings folder must not keep the program from ending.
    const EventGuard::Outcome outcome = EventGuard::RunOrGiveUp(
        this, [this] { FormClose(); }, QStringLiteral("Close Without Saving Settings"));
    if (outcome == EventGuard::Outcome::Failed)
        event->ignore(); // the close is abandoned; the window stays open
    else
        event->accept();
}
