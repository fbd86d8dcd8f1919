#include "settings/RecoveryCopy.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecoveryCopy {

namespace {

const QString kSection = QStringLiteral("Plan");
const QString kListFile = QStringLiteral("ListFile");

QString ChannelKey(int channel) {
    return QStringLiteral("Channel%1").arg(channel);
}

QString DetailsKey(int channel) {
    return QStringLiteral("Details%1").arg(channel);
}

QString SiteKey(int line) {
    return QStringLiteral("Site%1").arg(line);
}

QString KeptKey(int channel, int line) {
    return QStringLiteral("Kept%1.%2").arg(channel).arg(line);
}

} // namespace

namespace {

constexpr int kMostCopies = 99;

QString PathOfCopy(const QDir& folder, int copy) {
    return folder.filePath(copy == 1 ? QStringLiteral("Recovery.ini")
                                     : QStringLiteral("Recovery-%1.ini").arg(copy));
}

} // namespace

QString FreePathBeside(const QString& settingsPath) {
    const QDir folder = QFileInfo(settingsPath).dir();
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        QFile place(PathOfCopy(folder, copy));
        if (place.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return place.fileName();
        if (!place.exists())
            break; // the folder takes no file
    }
    throw IniWriteError(PathOfCopy(folder, 1));
}

QStringList PathsBeside(const QString& settingsPath) {
    const QDir folder = QFileInfo(settingsPath).dir();
    // One look at the folder: the start asks this every time.
    const QStringList names =
        folder.entryList({QStringLiteral("Recovery*.ini")}, QDir::Files | QDir::Hidden);
    QStringList found;
    for (int copy = 1; copy <= kMostCopies; ++copy)
        if (names.contains(QFileInfo(PathOfCopy(folder, copy)).fileName()))
            found << PathOfCopy(folder, copy);
    return found;
}

void Write(const QString& path, const Plan& plan) {
    const auto giveUp = [&path] { QFile::remove(path); };
    try {
        IniFile file(path);
        file.WriteString(kSection, kListFile, plan.listFile);
        for (int channel = 1; channel <= plan.entries.size(); ++channel) {
            const QString entry = plan.entries.at(channel - 1);
            if (!entry.isEmpty())
                file.WriteString(kSection, ChannelKey(channel), entry);
            const QString details = plan.details.value(channel - 1);
            if (!details.isEmpty())
                file.WriteString(kSection, DetailsKey(channel), details);
            const QStringList kept = plan.kept.value(channel - 1);
            for (int line = 1; line <= kept.size(); ++line)
                file.WriteString(kSection, KeptKey(channel, line), kept.at(line - 1));
        }
        for (int line = 1; line <= plan.site.size(); ++line)
            file.WriteString(kSection, SiteKey(line), plan.site.at(line - 1));
        file.Commit();
        if (file.LeftAsItIs())
            throw IniWriteError(path);
    } catch (const IniWriteError&) {
        giveUp();
        throw;
    }
}

std::optional<Plan> Read(const QString& path, int channels) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const IniFile file(path);
    if (file.LeftAsItIs())
        return std::nullopt;
    Plan plan;
    plan.listFile = file.ReadString(kSection, kListFile, QString(), SettingsKeys::LongestPath);
    bool any = false;
    for (int channel = 1; channel <= channels; ++channel) {
        plan.entries << file.ReadString(kSection, ChannelKey(channel), QString(),
                                        SettingsKeys::LongestPath);
        plan.details << file.ReadString(kSection, DetailsKey(channel), QString(),
                                        SettingsKeys::LongestPath);
        QStringList kept;
        while (const std::optional<QString> line = file.ReadOptionalString(
                   kSection, KeptKey(channel, int(kept.size()) + 1), SettingsKeys::LongestPath))
            kept << *line;
        plan.kept << kept;
        any = any || !plan.entries.constLast().isEmpty();
    }
    if (!any)
        return std::nullopt;
    while (const std::optional<QString> line = file.ReadOptionalString(
               kSection, SiteKey(int(plan.site.size()) + 1), SettingsKeys::LongestPath))
        plan.site << *line;
    return plan;
}

void Remove(const QString& path) {
    QFile::remove(path);
}

} // namespace RecoveryCopy
