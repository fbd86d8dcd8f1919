// The test's profile on Windows: the shell's folders, which a test cannot move, so it runs only
// in the throwaway Wine prefix that run_wine.sh makes (QUARN_THROWAWAY_PROFILE), never in a
// user's own profile, and clears the program's files there before and after.

#include "TestProfile.h"

#include "platform/Product.h"
#include "platform/uKnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace TestSupport {

namespace {

// Removes a file, marked read-only or not, or a folder with everything in it.
void Remove(const QString& path) {
    if (QFileInfo(path).isDir()) {
        QDir(path).removeRecursively();
        return;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path);
}

QString ProgramSettingsFolder() {
    return uKnownFolders::GetAppDataFolder() + QString::fromLatin1(Product::SettingsFolder);
}

void ClearProgramFiles() {
    Remove(ProgramSettingsFolder());
    const QDir documents(uKnownFolders::GetDocumentsFolder());
    for (const QString& name : documents.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        Remove(documents.filePath(name));
}

} // namespace

TestProfile::TestProfile() {
    if (qEnvironmentVariable("QUARN_THROWAWAY_PROFILE") != QStringLiteral("1"))
        qFatal("This test clears the program's settings and Documents: it runs only in a "
               "throwaway Wine prefix, through run_wine.sh.");
    ClearProgramFiles();
}

TestProfile::~TestProfile() {
    ClearProgramFiles();
}

QString TestProfile::SettingsFolder() const {
    return ProgramSettingsFolder();
}

QString TestProfile::SettingsPath() const {
    return SettingsFolder() + QStringLiteral("\\Settings.ini");
}

QString TestProfile::DocumentsPath(const QString& name) const {
    return uKnownFolders::GetDocumentsFolder() + QDir::toNativeSeparators(name);
}

QString TestProfile::FirstListFile() const {
    return DocumentsPath(QStringLiteral("Quarn_RadioFreq.cfg")); // Documents is always there
}

QByteArray TestProfile::NewSettingsLineEnd() {
    return QByteArrayLiteral("\r\n"); // as the system's profile functions write
}

QString TestProfile::ScratchPath(const QString& name) const {
    return QDir::toNativeSeparators(m_scratch.filePath(name));
}

bool TestProfile::MoveSettingsBelowAFile(QString&) {
    return false;
}

} // namespace TestSupport
