#include "plan/RadioMode.h"

QString ModeText(RadioMode mode) {
    switch (mode) {
    case RadioMode::NFM:
        return QStringLiteral("NFM");
    case RadioMode::AM:
        return QStringLiteral("AM");
    case RadioMode::Digital:
        return QStringLiteral("DIG");
    case RadioMode::FM:
        break;
    }
    return QStringLiteral("FM");
}
