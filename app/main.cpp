#include "uChProg.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quarn_RadioChannel"));
    application.setOrganizationName(QStringLiteral("Quarn"));
    TfQuarn_UHF_Radio fQuarn_UHF_Radio;
    fQuarn_UHF_Radio.OpenAtStart(application.arguments().mid(1));
    fQuarn_UHF_Radio.show();
    return application.exec();
}
