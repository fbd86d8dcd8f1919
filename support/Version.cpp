#include "Version.h"

#include "verinfo.h"

namespace Version {

namespace {
constexpr quint8 kFileVersion = 3;
QString versionCache;
QString buildCache;
} // namespace

QString VersionText() {
    if (versionCache.isEmpty())
        versionCache = QStringLiteral("Ver: ") + verinfo::GetVersionField(kFileVersion, false);
    return versionCache;
}

QString BuildText() {
    // Stays empty, and is worked out again next time, when nothing follows the last dot.
    if (buildCache.isEmpty()) {
        const QString fileVersion = verinfo::GetVersionField(kFileVersion, false);
        buildCache = fileVersion.mid(fileVersion.lastIndexOf(u'.') + 1);
    }
    return QStringLiteral("Build ") + buildCache;
}

void ForgetCachedTextsForTesting() {
    versionCache.clear();
    buildCache.clear();
}

} // namespace Version
