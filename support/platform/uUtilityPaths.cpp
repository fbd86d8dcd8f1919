// Paths, folders and drives: the platform's delimiters (uPathText) and volumes (uVolume).

#include "platform/uUtility.h"

#include "platform/Errors.h"
#include "platform/uPathText.h"
#include "platform/uVolume.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace uUtility {

QString ExpandFileName(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

namespace {

// The length of a path's folder part: up to and including the last character that ends one.
qsizetype FolderPartLength(const QString& path) {
    qsizetype length = path.size();
    while (length > 0 && !uPathText::EndsFolderPart(path.at(length - 1)))
        --length;
    return length;
}

} // namespace

QString ExtractFilePath(const QString& path) {
    return path.left(FolderPartLength(path));
}

QString ExtractFileName(const QString& path) {
    return path.mid(FolderPartLength(path));
}

bool DirExists(const QString& path) {
    return QFileInfo(path).isDir();
}

bool MakeDirs(const QString& path) {
    if (path.isEmpty())
        throw InOutError(QCoreApplication::translate("TextFile", "Unable to create directory"));
    return QDir().mkpath(path);
}

bool GetVolumeName(const QString& path, QString& label) {
    label.clear();
    // The file system that holds the path is the one of its nearest existing folder.
    QString existing = ExpandFileName(path);
    if (existing.isEmpty())
        return false;
    // On a network share the share's root answers for it, without a look into its folders.
    const QString share = uVolume::ShareRoot(existing);
    if (!share.isEmpty())
        return uVolume::Label(share, label);
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    return uVolume::Label(existing, label);
}

bool DriveReady(const QString& path) {
    QString label;
    return GetVolumeName(path, label);
}

bool SafeFileExists(const QString& path) {
    const QString expanded = ExpandFileName(path);
    if (!DriveReady(expanded))
        return false;
    const QFileInfo info(expanded);
    return info.exists() && !info.isDir();
}

bool SafeDirExists(const QString& path) {
    const QString expanded = ExpandFileName(path);
    return DriveReady(expanded) && DirExists(expanded);
}

bool EnsureFileDir(const QString& path) {
    const QString directory = ExtractFilePath(path);
    if (!SafeDirExists(directory))
        MakeDirs(directory);
    return SafeDirExists(directory);
}

QString AddPathDelim(const QString& text) {
    if (text.isEmpty() || uPathText::IsDelimiter(text.back()))
        return text;
    return text + QDir::separator();
}

} // namespace uUtility
