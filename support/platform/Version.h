#pragma once

// Texts made from the file version for the window's caption, each computed once.

#include "platform/verinfo.h"

#include <QString>

namespace Version {

// The two texts over one version block; each is kept once computed (a text that comes out
// empty is computed again next time).
class CaptionTexts {
public:
    explicit CaptionTexts(verinfo::VersionInfo& info);
    // "Ver: " and the whole file version.
    QString VersionText();
    // "Build " and what follows the file version's last ".".
    QString BuildText();

private:
    verinfo::VersionInfo& m_info;
    QString m_version;
    QString m_build;
};

// The program's own texts, for the whole run.
QString VersionText();
QString BuildText();

} // namespace Version
