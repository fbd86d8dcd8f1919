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
    // Each value is applied before the next is read; a missing one keeps what the window has.
    QRect bounds = OuterBounds();
    const auto apply = [this, &bounds] {
        bounds.setSize(bounds.size().expandedTo(MinimumOuterSize()));
        SetOuterBounds(bounds);
    };
    bounds.moveLeft(ini.ReadInteger(kForm, QStringLiteral("Left"), bounds.left()));
    apply();
    bounds.moveTop(ini.ReadInteger(kForm, QStringLiteral("Top"), bounds.top()));
    apply();
    bounds.setWidth(ini.ReadInteger(kForm, QStringLiteral("Width"), bounds.width()));
    apply();
    bounds.setHeight(ini.ReadInteger(kForm, QStringLiteral("Height"), bounds.height()));
    apply();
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
    ini.WriteString(kOptions, QStringLiteral("SettingsFN"), SettingsFN);
}
