#pragma once

// The languages the program speaks: English, as every text is written, and the catalogues of
// its translations (German, French, Spanish), with Qt's own for its dialogs. The user chooses
// one in the preferences; until then, and for a key it does not know, the program speaks
// English, whatever the system's locale. Files, settings keys and the list file's bytes never
// depend on it: only the texts shown are translated.

#include "settings/Setting.h"

#include <QList>
#include <QString>

namespace Languages {

struct Language {
    const char* key;  // in the settings: "de"
    const char* name; // in its own words: "Deutsch"
};
// English first, then the translations.
const QList<Language>& All();

inline const Setting<QString> Chosen{"Language", "Language", QString()};

// The language of a settings file, read without touching it (the program's settings are read
// and checked later, once the language speaks): its key, empty for English.
QString ChosenIn(const QString& settingsPath);

// Installs the program's catalogue and Qt's for the language of that key, before any text is
// made; nothing for English or a key it does not know. Whether it installed one.
bool Install(const QString& key);

} // namespace Languages
