#pragma once

// A language of the program's for a test: its catalogue installed while the object lives, and
// the check that the texts of one menu or dialog keep access letters of their own.

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace TestSupport {

// Installs the catalogue of a language ("de") for as long as it lives; none for English.
class CatalogueInstalled {
public:
    explicit CatalogueInstalled(const QString& language) {
        if (language == QLatin1String("en"))
            return;
        m_loaded = m_catalogue.load(QStringLiteral(":/translations/quarn_%1.qm").arg(language));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_catalogue);
    }
    ~CatalogueInstalled() { QCoreApplication::removeTranslator(&m_catalogue); }
    CatalogueInstalled(const CatalogueInstalled&) = delete;
    CatalogueInstalled& operator=(const CatalogueInstalled&) = delete;
    // Whether the language's catalogue is in the program's resources (English always is).
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_catalogue;
    bool m_loaded = true;
};

// The texts that share an access letter ("Zeile &einfügen, Kanal&einstellungen..."), and each
// that has none ("no letter: Name"): empty where every text has a letter of its own.
inline QStringList LetterClashes(const QStringList& texts) {
    QStringList clashes;
    QMap<QChar, QStringList> textsOf; // by letter
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(u'&');
        if (at < 0 || at + 1 >= text.size())
            clashes << QStringLiteral("no letter: ") + text;
        else
            textsOf[text.at(at + 1).toLower()] << text;
    }
    for (const QStringList& sharing : std::as_const(textsOf))
        if (sharing.size() > 1)
            clashes << sharing.join(QStringLiteral(", "));
    return clashes;
}

} // namespace TestSupport
