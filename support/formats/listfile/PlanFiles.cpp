#include "formats/listfile/PlanFiles.h"

#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/FreqList.h"
#include "plan/ChannelPlan.h"
#include "platform/Errors.h"

#include <QCoreApplication>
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
                       const QList<ChannelDetails>& details, const QStringList& unplaced,
                       const Site& site) {
    return CompanionFile::StandingOf(listFile) == CompanionFile::Standing::Foreign &&
           CompanionFile::TextOf(listFile, entries, details, unplaced, nullptr, site).has_value();
}

Saved Save(const QString& listFile, const QStringList& entries,
           const QList<ChannelDetails>& details, const QStringList& unplaced, const Site& site,
           FilesSavedTogether::StepHook hook) {
    const QString companionPath = CompanionFile::PathFor(listFile);
    const FreqList::Text list = FreqList::TextOf(entries);
    qsizetype leftOut = 0;
    const std::optional<QByteArray> companion =
        CompanionFile::TextOf(listFile, entries, details, unplaced, &leftOut, site);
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
                throw FileAccessError(int(file.error()),
                                      QCoreApplication::translate("TextFile", "Cannot move"),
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

QList<ChannelDetails> DetailsRead(const QList<ChannelDetails>& current,
                                  const CompanionFile::ReadResult& companion,
                                  const FreqList::ReadResult& list) {
    QList<ChannelDetails> details = current;
    while (details.size() < ChannelPlan::ChannelCount)
        details.append(ChannelDetails());
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const ChannelDetails& read = companion.details.at(channel - 1);
        if (list.channels.contains(channel))
            details[channel - 1] = read;
        else // lines for a channel the list file leaves empty are kept too
            details[channel - 1].kept = read.kept;
    }
    return details;
}

Read ReadPlan(const QString& listFile) {
    Read read;
    read.log = Recover(listFile);
    try {
        FreqList::Read(listFile, read.list);
    } catch (const ConversionError& error) {
        throw FormatError(QStringLiteral("%1, line %2: %3")
                              .arg(listFile)
                              .arg(read.list.line)
                              .arg(QString::fromUtf8(error.what())));
    }
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        read.entries << read.list.channels.value(channel);
    read.companion = CompanionFile::Read(listFile, read.entries);
    read.log << read.companion.log;
    read.details = DetailsRead({}, read.companion, read.list);
    return read;
}

} // namespace PlanFiles
