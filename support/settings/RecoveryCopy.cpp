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

} // namespace

QString PathBeside(const QString& settingsPath) {
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("Recovery.ini"));
}

void Write(const QString& path, const Plan& plan) {
    QFile::remove(path); // a fresh file, not a merge with an older copy
    IniFile file(path);
    file.WriteString(kSection, kListFile, plan.listFile);
    for (int channel = 1; channel <= plan.entries.size(); ++channel) {
        const QString entry = plan.entries.at(channel - 1);
        if (!entry.isEmpty())
            file.WriteString(kSection, ChannelKey(channel), entry);
        const QString details = plan.details.value(channel - 1);
        if (!details.isEmpty())
            file.WriteString(kSection, DetailsKey(channel), details);
    }
    file.Commit();
    if (file.LeftAsItIs())
        throw IniWriteError(path);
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
        any = any || !plan.entries.constLast().isEmpty();
    }
    if (!any)
        return std::nullopt;
    return plan;
}

void Remove(const QString& path) {
    QFile::remove(path);
}

} // namespace RecoveryCopy
