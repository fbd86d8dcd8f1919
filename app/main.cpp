#include "platform/uCommandLine.h"
#include "platform/uEndSignals.h"
#include "platform/uKnownFolders.h"
#include "settings/Languages.h"
#include "settings/SettingsStore.h"
#include "window/ColorScheme.h"
#include "window/Help.h"
#include "window/uChProg.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    uKnownFolders::MakeHomeAbsolute();
    // Qt sees its options only before a "--": a file named "-reverse" after it is a file.
    const int qtPart = uCommandLine::QtPart(argc, argv);
    int qtArgc = qtPart;
    // Asked only for its usage or version, the program says it and ends, with no window (and
    // without a display to open one on).
    if (const uCommandLine::Request request = uCommandLine::RequestOf(argc, argv, qtPart);
        request != uCommandLine::Request::Run) {
        const QCoreApplication core(qtArgc, argv);
        Languages::Install(Languages::ChosenIn(SettingsStore::DefaultPath()));
        uCommandLine::Print(request == uCommandLine::Request::Usage ? Help::UsageText()
                                                                    : Help::VersionLine());
        return 0;
    }
    QApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("Quarn_RadioChannel"));
    application.setOrganizationName(QStringLiteral("Quarn"));
    ColorScheme::Follow(application);
    // The language the user chose, before any text is made.
    Languages::Install(Languages::ChosenIn(SettingsStore::DefaultPath()));
    TfQuarn_UHF_Radio fQuarn_UHF_Radio;
    fQuarn_UHF_Radio.PlanSession().SetStartFiles(
        uCommandLine::Files(application.arguments(), argc, argv, qtPart));
    uEndSignals::OnEnd(&fQuarn_UHF_Radio,
                       [&fQuarn_UHF_Radio] { fQuarn_UHF_Radio.EndedBySystem(); });
    fQuarn_UHF_Radio.show();
    return application.exec();
}
