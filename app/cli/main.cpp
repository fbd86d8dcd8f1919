// quarn-plan: the channel plan on the command line, on the same document, formats and checks
// as the window. It opens no window: the card and the report are drawn off screen.

#include "cli/PlanTool.h"
#include "platform/uKnownFolders.h"
#include "settings/Languages.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

int main(int argc, char* argv[]) {
    uKnownFolders::MakeHomeAbsolute();
    // The PDFs need Qt Gui's fonts; no display is needed for them.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("quarn-plan"));
    Languages::Install(Languages::ChosenIn(SettingsStore::DefaultPath()));
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    return PlanTool::Run(arguments);
}
