// The main window's widgets with none of its logic: the baseline its start-up is measured
// against. The same menus and items, a tab widget with a 28 x 2 table of text and a plain-text
// page, a group box and a status line, at the same size. With --bare it shows an empty
// QMainWindow instead.

#include "platform/Product.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The actions have shortcuts but no slot behind them: choosing one does nothing. The bar owns its
// menus and each menu its actions, so nothing is kept or deleted here.
void AddMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."))->setShortcut(Qt::CTRL | Qt::Key_O);
    file->addAction(QStringLiteral("&Save"))->setShortcut(Qt::CTRL | Qt::Key_S);
    file->addAction(QStringLiteral("&Export CHIRP CSV..."))->setShortcut(Qt::CTRL | Qt::Key_E);
    file->addAction(QStringLiteral("&Import CHIRP CSV..."))->setShortcut(Qt::CTRL | Qt::Key_I);
    file->addAction(QStringLiteral("&Print Channel Card..."))->setShortcut(Qt::CTRL | Qt::Key_P);
    file->addAction(QStringLiteral("Export Channel Card as P&DF..."))
        ->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    file->addAction(QStringLiteral("E&xit"))->setShortcut(Qt::ALT | Qt::Key_X);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Pac&k"))->setShortcut(Qt::Key_F4);
    edit->addAction(QStringLiteral("Move &Up"))->setShortcut(Qt::Key_F2);
    edit->addAction(QStringLiteral("Move &Down"))->setShortcut(Qt::Key_F3);
    edit->addAction(QStringLiteral("&Clear All"))->setShortcut(Qt::ALT | Qt::Key_C);
    edit->addAction(QStringLiteral("&Insert Line"))->setShortcut(Qt::CTRL | Qt::Key_Insert);
    edit->addAction(QStringLiteral("D&elete Line"))->setShortcut(Qt::CTRL | Qt::Key_Delete);
    edit->addAction(QStringLiteral("&USA Standard"))->setShortcut(Qt::ALT | Qt::Key_U);
    edit->addAction(QStringLiteral("U&ndo"))->setShortcut(Qt::CTRL | Qt::Key_Z);
    edit->addAction(QStringLiteral("&Redo"))->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// Returns a table without a parent; the caller must hand it to a widget that takes it over, as
// addTab does in main.
QWidget* Table() {
    auto* table = new QTableWidget(28, 2);
    // With both headers hidden, row 0 serves as the heading, which leaves rows 1 to 27 for the
    // channels.
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Channel")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Frequency")));
    for (int row = 1; row < 28; ++row) {
        // The number is padded to two digits with zeros: row 7 gives " CH 07", row 27 " CH 27".
        table->setItem(row, 0,
                       new QTableWidgetItem(QStringLiteral(" CH %1").arg(row, 2, 10, QChar(u'0'))));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("462.5625")));
    }
    return table;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromLatin1(Product::Name));
    // Everything inside this branch is what --bare leaves out. QMainWindow creates its menu bar
    // and status bar on the first call to menuBar() and statusBar(), so the bare window has
    // neither.
    if (!application.arguments().contains(QStringLiteral("--bare"))) {
        AddMenus(window.menuBar());
        auto* client = new QWidget;
        auto* column = new QVBoxLayout(client);
        column->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new QTabWidget;
        tabs->addTab(Table(), QStringLiteral("Frequency"));
        tabs->addTab(new QPlainTextEdit, QStringLiteral("Log"));
        // Stretch 1 gives the tabs all the height left over; the group box below stays at its
        // fixed 45 pixels.
        column->addWidget(tabs, 1);
        auto* box = new QGroupBox;
        box->setFixedHeight(45);
        column->addWidget(box);
        // The window takes ownership of client, and with it the layout's widgets.
        window.setCentralWidget(client);
        window.statusBar()->showMessage(QStringLiteral("Ready..."));
    }
    // Outside the branch, so that both variants open at the same size and differ only in their
    // content.
    window.resize(521, 387);
    window.show();
    return application.exec();
}
