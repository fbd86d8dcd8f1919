#include "settings/Languages.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Languages {

const QList<Language>& All() {
    static const QList<Language> languages = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
        {"es", "Espa\u00f1ol"},
    };
    return languages;
}

QString ChosenIn(const QString& settingsPath) {
    const IniFile file(settingsPath);
    return Chosen.Read(file).value_or(QVariant()).toString();
}

bool Install(const QString& key) {
    if (key == QLatin1String("en"))
        return false;
    bool known = false;
    for (const Language& language : All())
        known = known || key == QLatin1String(language.key);
    if (!known)
        return false;
    // The catalogues are in the program's resources, built with it (resources/translations).
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(QStringLiteral(":/translations/quarn_%1.qm").arg(key))) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral(":/translations/qtbase_%1.qm").arg(key)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace Languages
