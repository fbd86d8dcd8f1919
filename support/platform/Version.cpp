#include "platform/Version.h"

namespace Version {

namespace {
constexpr quint8 kFileVersion = 3;

CaptionTexts& ProgramTexts() {
    static CaptionTexts texts(verinfo::ProgramVersionInfo());
    return texts;
}
} // namespace

CaptionTexts::CaptionTexts(verinfo::VersionInfo& info) : m_info(info) {}

QString CaptionTexts::VersionText() {
    if (m_version.isEmpty())
        m_version = QStringLiteral("Ver: ") + m_info.Field(kFileVersion, false);
    return m_version;
}

QString CaptionTexts::BuildText() {
    // Stays empty, and is worked out again next time, when nothing follows the last dot.
    if (m_build.isEmpty()) {
        const QString fileVersion = m_info.Field(kFileVersion, false);
        m_build = fileVersion.mid(fileVersion.lastIndexOf(u'.') + 1);
    }
    return QStringLiteral("Build ") + m_build;
}

QString VersionText() {
    return ProgramTexts().VersionText();
}

QString BuildText() {
    return ProgramTexts().BuildText();
}

} // namespace Version
