// The test's profile on Linux: HOME is a temporary folder, without a Documents folder at first.

#include "TestProfile.h"

#include "platform/Product.h"

#include <QFile>

#include "TestFiles.h"

namespace TestSupport {

TestProfile::TestProfile() {
    qputenv("HOME", QFile::encodeName(m_scratch.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

TestProfile::~TestProfile() = default;

QString TestProfile::SettingsFolder() const {
    return m_scratch.filePath(QStringLiteral(".config/") +
                              QString::fromLatin1(Product::SettingsFolder));
}

QString TestProfile::SettingsPath() const {
    return SettingsFolder() + QStringLiteral("/Settings.ini");
}

QString TestProfile::DocumentsPath(const QString& name) const {
    return m_scratch.filePath(QStringLiteral("Documents/") + name);
}

QString TestProfile::FirstListFile() const {
    return m_scratch.filePath(QStringLiteral("Quarn_RadioFreq.cfg")); // no Documents: home
}

QByteArray TestProfile::NewSettingsLineEnd() {
    return QByteArrayLiteral("\n");
}

QString TestProfile::ScratchPath(const QString& name) const {
    return m_scratch.filePath(name);
}

bool TestProfile::MoveSettingsBelowAFile(QString& settingsPath) {
    // As HOME=/nonexistent is for a user, and for root too.
    WriteBytes(ScratchPath(QStringLiteral("plain-file")), "");
    qputenv("HOME", QFile::encodeName(ScratchPath(QStringLiteral("plain-file/home"))));
    settingsPath =
        ScratchPath(QStringLiteral("plain-file/home/.config/") +
                    QString::fromLatin1(Product::SettingsFolder) + QStringLiteral("/Settings.ini"));
    return true;
}

} // namespace TestSupport
