// The main window's menus: each command an action with its caption, key and handler.

#include "uChProg.h"

#include "EventGuard.h"
#include "TableHistory.h"

#include "platform/uUtility.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {
// How wide an Open Recent item may be, in average characters.
constexpr int kRecentCaptionChars = 70;
} // namespace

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
    BuildRecentMenu(file);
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
    m_history->Caption(undo, redo);
}

// Open Recent comes after the File items, before Exit: the list files opened or saved last,
// newest first, a file that is gone shown disabled, and Clear Recent at the end.
void TfQuarn_UHF_Radio::BuildRecentMenu(QMenu* file) {
    m_recentMenu = file->addMenu(QStringLiteral("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("OpenRecent1"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TfQuarn_UHF_Radio::ShowRecentFiles);
    ShowRecentFiles();
}

void TfQuarn_UHF_Radio::ShowRecentFiles() {
    // The items go once control is back in the event loop: one of them may be the sender of
    // what brought us here.
    for (QAction* shown : m_recentMenu->actions()) {
        m_recentMenu->removeAction(shown);
        shown->setParent(nullptr);
        shown->deleteLater();
    }
    // A long path is shortened in its middle, where its folders are; the item's tool tip has it
    // whole.
    const int widest = m_recentMenu->fontMetrics().averageCharWidth() * kRecentCaptionChars;
    m_recentMenu->setToolTipsVisible(true);
    int place = 0;
    for (const QString& path : m_recent.Files()) {
        ++place;
        const QString shown = QDir::toNativeSeparators(path);
        QString caption = m_recentMenu->fontMetrics().elidedText(shown, Qt::ElideMiddle, widest);
        caption.replace(u'&', QStringLiteral("&&"));
        if (place < 10)
            caption = QStringLiteral("&%1 ").arg(place) + caption;
        QAction* open = m_recentMenu->addAction(caption);
        open->setToolTip(shown);
        open->setObjectName(QStringLiteral("OpenRecent%1").arg(place));
        open->setEnabled(uUtility::SafeFileExists(path));
        connect(open, &QAction::triggered, this,
                [this, path] { EventGuard::Run(this, [this, path] { OpenListFile(path); }); });
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(QStringLiteral("&Clear Recent"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!m_recent.Files().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        m_recent.Clear();
        ShowRecentFiles();
    });
}

// A list file opened or saved goes to the top of Open Recent.
void TfQuarn_UHF_Radio::Remember(const QString& listFile) {
    m_recent.Add(listFile);
    ShowRecentFiles();
}
