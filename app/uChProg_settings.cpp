// The settings file: the window's place and size and the current list file, read at start and
// written at close; and the list shown at start.

#include "uChProg.h"

#include "IniFile.h"
#include "uGenericLogger.h"
#include "uKnownFolders.h"
#include "uUtility.h"

#include <QDir>

namespace {
const QString kForm = QStringLiteral("FORM");
const QString kOptions = QStringLiteral("OPTIONS");
} // namespace

void TfQuarn_UHF_Radio::SettingsReadStage() {
    ChProgINIFilename = uKnownFolders::GetAppDataFolder() +
                        QDir::toNativeSeparators(QStringLiteral("Quarn_UHF/Settings.ini"));
    uGenericLogger::LogMessage(QStringLiteral("Reading configuration from ") + ChProgINIFilename);
    uUtility::EnsureFileDir(ChProgINIFilename);

    const IniFile ini(ChProgINIFilename);
    // Each value is applied before the next is read. A missing one keeps what the window has;
    // a missing edge stays where the window system puts the window.
    MoveOuterEdges(ini.ReadOptionalInteger(kForm, QStringLiteral("Left")), std::nullopt);
    MoveOuterEdges(std::nullopt, ini.ReadOptionalInteger(kForm, QStringLiteral("Top")));
    QSize size = OuterBounds().size();
    size.setWidth(ini.ReadInteger(kForm, QStringLiteral("Width"), size.width()));
    SetOuterSize(size);
    size = OuterBounds().size();
    size.setHeight(ini.ReadInteger(kForm, QStringLiteral("Height"), size.height()));
    SetOuterSize(size);
    SettingsFN =
        ini.ReadString(kOptions, QStringLiteral("SettingsFN"),
                       uKnownFolders::GetDocumentsFolder() + QStringLiteral("Quarn_RadioFreq.cfg"));
}

void TfQuarn_UHF_Radio::InitialListStage() {
    if (uUtility::SafeFileExists(SettingsFN))
        ReadFreq(SettingsFN);
    else
        USAStandard1Click();
}

void TfQuarn_UHF_Radio::SettingsWriteStage() {
    IniFile ini(ChProgINIFilename);
    const QRect bounds = OuterBounds();
    ini.WriteInteger(kForm, QStringLiteral("Left"), bounds.left());
    ini.WriteInteger(kForm, QStringLiteral("Top"), bounds.top());
    ini.WriteInteger(kForm, QStringLiteral("Width"), bounds.width());
    ini.WriteInteger(kForm, QStringLiteral("Height"), bounds.height());
    if (IniFile::CanHoldValue(SettingsFN)) {
        ini.WriteString(kOptions, QStringLiteral("SettingsFN"), SettingsFN);
    } else {
        // Such a path would break the file's lines; the file keeps what it remembered before.
        uGenericLogger::LogMessage(QStringLiteral("Not remembered: the list file's path holds "
                                                  "a line break: ") +
                                   SettingsFN);
    }
}
