#include "platform/uCommandLine.h"
#include "platform/uEndSignals.h"
#include "platform/uKnownFolders.h"
#include "uChProg.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt sees its options only before a "--": a file named "-reverse" after it is a file.
    uKnownFolders::MakeHomeAbsolute();
    const int qtPart = uCommandLine::QtPart(argc, argv);
    int qtArgc = qtPart;
    QApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("Quarn_RadioChannel"));
    application.setOrganizationName(QStringLiteral("Quarn"));
    TfQuarn_UHF_Radio fQuarn_UHF_Radio;
    fQuarn_UHF_Radio.OpenAtStart(uCommandLine::Files(application.arguments(), argc, argv, qtPart));
    uEndSignals::OnEnd(&fQuarn_UHF_Radio,
                       [&fQuarn_UHF_Radio] { fQuarn_UHF_Radio.EndedBySystem(); });
    fQuarn_UHF_Radio.show();
    return application.exec();
}
