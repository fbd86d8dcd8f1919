// The settings file: the window's place and size, the current list file, the recent files and
// the dialogs' folders, read once at start and written once at close; and the list shown at
// start.

#include "window/uChProg.h"

#include "plan/ChannelPlan.h"
#include "plan/CompanionFile.h"
#include "plan/FileKind.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/uUtility.h"
#include "settings/RecoveryCopy.h"
#include "settings/SettingsStore.h"
#include "window/EventGuard.h"

#include <QDir>
#include <QFileInfo>

void TfQuarn_UHF_Radio::SettingsReadStage() {
    const QString path = SettingsStore::DefaultPath();
    Log(QStringLiteral("Reading configuration from ") + path);
    m_settings->Read(path);
    for (const QString& line : m_settings->Recovered())
        Log(line);
    if (m_settings->TooLarge())
        Log(QStringLiteral("%1 is larger than %2 KiB, more than a settings file holds: nothing "
                           "is read from it, and it is left as it is at close")
                .arg(path)
                .arg(IniFile::kLargestFile / 1024));
    else if (m_settings->LeftAsItIs())
        LogLeftAsItIs();

    m_frame->Restore(m_settings->Window());
    m_document->SetListFile(m_settings->ListFile());
}

QString TfQuarn_UHF_Radio::ChProgINIFilename() const {
    return m_settings->Path();
}

void TfQuarn_UHF_Radio::OpenAtStart(const QStringList& files) {
    m_startFiles = files;
}

// The list file named on the command line takes the remembered one's place; one that cannot
// be read is reported as Open reports it, and the remembered plan shows instead. A CHIRP CSV
// is imported over the remembered plan once that is shown, so that Undo gives it back.
void TfQuarn_UHF_Radio::InitialListStage() {
    // A relative name on the command line is relative to where the program was started.
    const QString given =
        m_startFiles.isEmpty()
            ? QString()
            : QDir::toNativeSeparators(uUtility::ExpandFileName(m_startFiles.first()));
    if (m_startFiles.size() > 1)
        Log(QStringLiteral("Started with %1 files: only the first is opened, %2")
                .arg(m_startFiles.size())
                .arg(given));
    m_startFiles.clear();
    const bool importGiven = !given.isEmpty() && FileKind::Of(given) == FileKind::Kind::ChirpCsv;
    if (!given.isEmpty() && !importGiven && OpenStartFile(given))
        return;
    m_document->ShowRemembered();
    if (importGiven)
        m_startImport = given;
}

bool TfQuarn_UHF_Radio::OpenStartFile(const QString& listFile) {
    bool read = false;
    Guard([this, &listFile, &read] {
        // A name whose bytes are no text in the system's encoding comes with replacement
        // characters in their place, and names no file: say so, rather than that it is missing.
        if (listFile.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(listFile))
            throw InOutError(QStringLiteral("The file name %1 is not text in the system's "
                                            "encoding (UTF-8): the program cannot open a file of "
                                            "that name. Rename the file and open it again.")
                                 .arg(listFile));
        read = m_document->ReadAtStart(listFile, PlanDocument::StartFile::Named);
    });
    return read;
}

void TfQuarn_UHF_Radio::SettingsWriteStage() {
    if (!m_settings->IsRead()) // closed before it was shown
        m_settings->Read(SettingsStore::DefaultPath());
    const QRect bounds = OuterBounds();
    const QString listFile = m_document->ListFile();
    WindowSettings current{bounds.left(), bounds.top(), bounds.width(), bounds.height(), listFile};
    if (!IniFile::CanHoldValue(listFile)) {
        // Such a path would break the file's lines; the file keeps what it remembered before.
        current.listFile.reset();
        Log(QStringLiteral("Not remembered: the list file's path holds a line break: ") + listFile);
    }
    m_settings->SetWindow(current);
    const bool leftBefore = m_settings->LeftAsItIs().has_value();
    m_settings->Commit();
    if (!leftBefore && m_settings->LeftAsItIs())
        LogLeftAsItIs();
}

void TfQuarn_UHF_Radio::LogLeftAsItIs() {
    Log(QStringLiteral("The settings are not written to %1, which is left as it is: %2")
            .arg(m_settings->Path(), m_settings->LeftAsItIs().value_or(QString())));
}

void TfQuarn_UHF_Radio::EndedBySystem() {
    if (!m_started || m_endedBySystem) // before the start nothing is the user's yet
        return;
    m_endedBySystem = true;
    EventGuard::RunUnattended([this] { KeepUnsavedPlan(); });
    EventGuard::RunUnattended([this] { SettingsWriteStage(); });
}

void TfQuarn_UHF_Radio::KeepUnsavedPlan() {
    if (m_document->IsSaved())
        return;
    const QString path = RecoveryCopy::FreePathBeside(ChProgINIFilename());
    RecoveryCopy::Plan plan{m_document->ListFile(), m_document->Table().Entries(), {}, {}};
    for (const ChannelDetails& held : m_document->Table().AllDetails()) {
        plan.details << CompanionFile::DetailsText(held);
        plan.kept << held.kept;
    }
    RecoveryCopy::Write(path, plan);
    Log(QStringLiteral("The unsaved plan is kept in %1 for the next start").arg(path));
}

// What the channels of a kept plan held besides their entries; a channel whose details cannot be
// read back keeps its entry alone, and the log says so.
QList<ChannelDetails> TfQuarn_UHF_Radio::KeptDetails(const RecoveryCopy::Plan& kept) {
    QList<ChannelDetails> details;
    for (int channel = 1; channel <= kept.details.size(); ++channel) {
        const std::optional<ChannelDetails> held =
            CompanionFile::DetailsOfText(kept.details.at(channel - 1));
        if (!held)
            Log(QStringLiteral("The kept name and settings of %1 cannot be read back")
                    .arg(ChannelPlan::ChannelName(channel)));
        details << held.value_or(ChannelDetails());
        details.last().kept = kept.kept.value(channel - 1);
    }
    return details;
}

// A plan kept when the system ended the program is offered back once: taken, it is an unsaved
// step over the plan shown at start, which Undo gives back; either way the copy is then gone.
// Several instances ended together kept a copy each: they are offered in turn, and once one is
// taken the rest wait for the next start.
void TfQuarn_UHF_Radio::OfferRecoveredPlan() {
    for (const QString& path : RecoveryCopy::PathsBeside(ChProgINIFilename())) {
        const std::optional<RecoveryCopy::Plan> kept =
            RecoveryCopy::Read(path, ChannelPlan::ChannelCount);
        if (!kept) {
            Log(QStringLiteral("%1 holds no plan that can be read back: it is left as it is")
                    .arg(path));
            continue;
        }
        const bool taken = m_prompts->OfferBack(
            QStringLiteral("The channel plan of %1 was not saved when the program was "
                           "ended last time. Open the copy that was kept?")
                .arg(kept->listFile));
        if (taken)
            m_document->Recover(kept->entries, KeptDetails(*kept), kept->listFile);
        else
            Log(QStringLiteral("The unsaved plan kept in %1 was not wanted").arg(path));
        RecoveryCopy::Remove(path);
        if (taken) {
            const qsizetype waiting = RecoveryCopy::PathsBeside(ChProgINIFilename()).size();
            if (waiting > 0)
                Log(QStringLiteral("%1 more unsaved plans kept when the program was ended wait "
                                   "for the next start")
                        .arg(waiting));
            return;
        }
    }
}
