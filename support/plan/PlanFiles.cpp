#include "plan/PlanFiles.h"

#include "plan/CompanionFile.h"
#include "plan/FreqList.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

namespace PlanFiles {

QString AsideName(const QString& listFile) {
    const QString base = CompanionFile::PathFor(listFile) + QStringLiteral(".kept");
    QString name = base;
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = base + QStringLiteral("-%1").arg(number);
    return name;
}

bool MovesAForeignFile(const QString& listFile, const QStringList& entries,
                       const QList<ChannelDetails>& details, const QStringList& unplaced) {
    return CompanionFile::StandingOf(listFile) == CompanionFile::Standing::Foreign &&
           CompanionFile::TextOf(listFile, entries, details, unplaced).has_value();
}

Saved Save(const QString& listFile, const QStringList& entries,
           const QList<ChannelDetails>& details, const QStringList& unplaced,
           FilesSavedTogether::StepHook hook) {
    const QString companionPath = CompanionFile::PathFor(listFile);
    const FreqList::Text list = FreqList::TextOf(entries);
    qsizetype leftOut = 0;
    const std::optional<QByteArray> companion =
        CompanionFile::TextOf(listFile, entries, details, unplaced, &leftOut);
    const CompanionFile::Standing standing = CompanionFile::StandingOf(listFile);

    Saved saved{list.rounded, {}, leftOut};
    FilesSavedTogether files(std::move(hook));
    files.Write(listFile, list.bytes);
    if (companion) {
        if (standing == CompanionFile::Standing::Refused ||
            standing == CompanionFile::Standing::Foreign) {
            saved.keptAside = AsideName(listFile);
            QFile file(companionPath);
            if (!file.rename(saved.keptAside))
                throw FileAccessError(int(file.error()), QStringLiteral("Cannot move"),
                                      companionPath, file.errorString());
        }
        files.Write(companionPath, *companion);
    } else if (standing == CompanionFile::Standing::Own) {
        files.Remove(companionPath);
    }
    try {
        files.Commit();
    } catch (...) {
        if (!saved.keptAside.isEmpty())
            QFile::rename(saved.keptAside, companionPath);
        throw;
    }
    return saved;
}

QStringList Recover(const QString& listFile) {
    return FilesSavedTogether::Recover({listFile, CompanionFile::PathFor(listFile)});
}

} // namespace PlanFiles
