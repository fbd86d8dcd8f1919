// The main window's menus: each command an action with its caption, key and handler.

#include "window/uChProg.h"

#include "document/TableHistory.h"
#include "window/EventGuard.h"

#include "plan/Services.h"
#include "platform/uUtility.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {
// How wide an Open Recent item may be, in average characters.
constexpr int kRecentCaptionChars = 70;
} // namespace

QAction* TfQuarn_UHF_Radio::AddCommand(QMenu* menu, const Commands::Command& command) {
    QAction* action = menu->addAction(QString::fromLatin1(command.caption));
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcuts(command.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (const auto& operation = command.operation)
        connect(action, &QAction::triggered, this,
                [this, operation] { Guard([this, &operation] { operation(*m_document); }); });
    m_menuActions.append(action);
    return action;
}

void TfQuarn_UHF_Radio::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    for (const Commands::Command& command : Commands::File())
        AddCommand(file, command);
    BuildRecentMenu(file);
    // Exit closes the window the way its close box does, settings included.
    connect(AddCommand(file, Commands::Exit()), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    for (const Commands::Command& command : Commands::Edit())
        AddCommand(edit, command);
    // The clipboard is the window's: it acts on the grid's selection.
    ConnectToHandler(QStringLiteral("Cut1"), &TfQuarn_UHF_Radio::Cut1Click);
    ConnectToHandler(QStringLiteral("Copy1"), &TfQuarn_UHF_Radio::Copy1Click);
    ConnectToHandler(QStringLiteral("Paste1"), &TfQuarn_UHF_Radio::Paste1Click);
    BuildFillMenu(edit);
    // Undo and Redo name the step they would take back or bring again, and are disabled when
    // there is none.
    m_document->History().Caption(findChild<QAction*>(QStringLiteral("Undo1")),
                                  findChild<QAction*>(QStringLiteral("Redo1")));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    for (const Commands::Command& command : Commands::Help())
        AddCommand(help, command);
    // Help is the window's own.
    ConnectToHandler(QStringLiteral("UserGuide1"), &TfQuarn_UHF_Radio::UserGuide1Click);
    ConnectToHandler(QStringLiteral("About1"), &TfQuarn_UHF_Radio::About1Click);
}

// Fill with Service comes after the Edit items: one item a service, with where its rule holds;
// a service whose channels only receive has nothing to fill with.
void TfQuarn_UHF_Radio::BuildFillMenu(QMenu* edit) {
    edit->addSeparator();
    QMenu* fill = edit->addMenu(QStringLiteral("&Fill with Service"));
    fill->setObjectName(QStringLiteral("FillWithService1"));
    int place = 0;
    for (const Services::Service* service : Services::All()) {
        QString caption = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(service->name),
                                                        QString::fromLatin1(service->region));
        ++place;
        if (place <= 9)
            caption = QStringLiteral("&%1 ").arg(place) + caption;
        else if (place - 10 < 26)
            caption = QStringLiteral("&%1 ").arg(QChar(u'A' + (place - 10))) + caption;
        QAction* item = fill->addAction(caption);
        item->setObjectName(QStringLiteral("FillWithService%1").arg(place));
        item->setEnabled(!Services::ChannelsToFill(*service).isEmpty());
        connect(item, &QAction::triggered, this, [this, service] {
            Guard([this, service] { m_document->FillWithService(*service); });
        });
    }
}

void TfQuarn_UHF_Radio::ConnectToHandler(const QString& action,
                                         void (TfQuarn_UHF_Radio::*handler)()) {
    connect(findChild<QAction*>(action), &QAction::triggered, this,
            [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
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
    for (const QString& path : m_settings->Recent().Files()) {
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
                [this, path] { Guard([this, path] { m_document->OpenFile(path); }); });
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(QStringLiteral("&Clear Recent"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!m_settings->Recent().Files().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        RecentFiles cleared = m_settings->Recent();
        cleared.Clear();
        m_settings->SetRecent(cleared);
    });
}
