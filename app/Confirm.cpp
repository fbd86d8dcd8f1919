#include "Confirm.h"

#include <QMessageBox>

bool RunConfirm(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QStringLiteral("Quarn Radio Channel"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
