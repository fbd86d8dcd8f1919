#include "platform/uCommandLine.h"
#include "platform/uEndSignals.h"
#include "platform/uKnownFolders.h"
#include "window/ColorScheme.h"
#include "window/uChProg.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    uKnownFolders::MakeHomeAbsolute();
    // Qt sees its options only before a "--": a file named "-reverse" after it is a file.
    const int qtPart = uCommandLine::QtPart(argc, argv);
    int qtArgc = qtPart;
    QApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("Quarn_RadioChannel"));
    application.setOrganizationName(QStringLiteral("Quarn"));
    ColorScheme::Follow(application);
    TfQuarn_UHF_Radio fQuarn_UHF_Radio;
    fQuarn_UHF_Radio.PlanSession().SetStartFiles(
        uCommandLine::Files(application.arguments(), argc, argv, qtPart));
    uEndSignals::OnEnd(&fQuarn_UHF_Radio,
                       [&fQuarn_UHF_Radio] { fQuarn_UHF_Radio.EndedBySystem(); });
    fQuarn_UHF_Radio.show();
    return application.exec();
}
