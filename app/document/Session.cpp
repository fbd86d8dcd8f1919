#include "document/Session.h"

#include "document/PlanDocument.h"
#include "formats/FileKind.h"
#include "formats/listfile/CompanionFile.h"
#include "plan/ChannelPlan.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/uUtility.h"
#include "settings/RecoveryCopy.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Session::Session(PlanDocument& document, SettingsStore& settings)
    : m_document(document), m_settings(settings) {}

WindowSettings Session::ReadSettings() {
    const QString path = SettingsStore::DefaultPath();
    m_document.Log(QCoreApplication::translate("Session", "Reading configuration from ") + path);
    m_settings.Read(path);
    for (const QString& line : m_settings.Recovered())
        m_document.Log(line);
    if (m_settings.TooLarge())
        m_document.Log(QCoreApplication::translate(
                           "Session",
                           "%1 is larger than %2 KiB, more than a settings file holds: nothing "
                           "is read from it, and it is left as it is at close")
                           .arg(path)
                           .arg(IniFile::kLargestFile / 1024));
    else if (m_settings.LeftAsItIs())
        LogLeftAsItIs();
    m_document.SetListFile(m_settings.ListFile());
    return m_settings.Window();
}

void Session::WriteSettings(const QRect& bounds) {
    if (!m_settings.IsRead()) // closed before it was shown
        m_settings.Read(SettingsStore::DefaultPath());
    const QString listFile = m_document.ListFile();
    WindowSettings current{bounds.left(), bounds.top(), bounds.width(), bounds.height(), listFile};
    if (!IniFile::CanHoldValue(listFile)) {
        // Such a path would break the file's lines; the file keeps what it remembered before.
        current.listFile.reset();
        m_document.Log(QCoreApplication::translate(
                           "Session", "Not remembered: the list file's path holds a line break: ") +
                       listFile);
    }
    m_settings.SetWindow(current);
    const bool leftBefore = m_settings.LeftAsItIs().has_value();
    m_settings.Commit();
    if (!leftBefore && m_settings.LeftAsItIs())
        LogLeftAsItIs();
}

void Session::LogLeftAsItIs() {
    m_document.Log(QCoreApplication::translate(
                       "Session", "The settings are not written to %1, which is left as it is: %2")
                       .arg(m_settings.Path(), m_settings.LeftAsItIs().value_or(QString())));
}

// A CHIRP CSV is imported over the remembered plan once that is shown, so that Undo gives it
// back.
void Session::ShowStartPlan(const Guarded& guarded) {
    // A relative name on the command line is relative to where the program was started.
    const QString given =
        m_startFiles.isEmpty()
            ? QString()
            : QDir::toNativeSeparators(uUtility::ExpandFileName(m_startFiles.first()));
    if (m_startFiles.size() > 1)
        m_document.Log(QCoreApplication::translate(
                           "Session", "Started with %1 files: only the first is opened, %2")
                           .arg(m_startFiles.size())
                           .arg(given));
    m_startFiles.clear();
    const bool importGiven = !given.isEmpty() && FileKind::ImportOf(given);
    if (!given.isEmpty() && !importGiven && OpenStartFile(given, guarded))
        return;
    m_document.ShowRemembered();
    if (importGiven)
        m_startImport = given;
}

bool Session::OpenStartFile(const QString& listFile, const Guarded& guarded) {
    bool read = false;
    guarded([this, &listFile, &read] {
        // A name whose bytes are no text in the system's encoding comes with replacement
        // characters in their place, and names no file: say so, rather than that it is missing.
        if (listFile.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(listFile))
            throw InOutError(QCoreApplication::translate(
                                 "Session", "The file name %1 is not text in the system's "
                                            "encoding (UTF-8): the program cannot open a file of "
                                            "that name. Rename the file and open it again.")
                                 .arg(listFile));
        read = m_document.ReadAtStart(listFile, PlanDocument::StartFile::Named);
    });
    return read;
}

void Session::KeepUnsavedPlan() {
    if (m_document.IsSaved())
        return;
    const QString path = RecoveryCopy::FreePathBeside(m_settings.Path());
    RecoveryCopy::Plan plan{m_document.ListFile(), m_document.Table().Entries(), {}, {}, {}};
    for (const ChannelDetails& held : m_document.Table().AllDetails()) {
        plan.details << CompanionFile::DetailsText(held);
        plan.kept << held.kept;
    }
    plan.site = m_document.Table().PlanSite().Text().split(u'\n', Qt::SkipEmptyParts);
    RecoveryCopy::Write(path, plan);
    m_document.Log(
        QCoreApplication::translate("Session", "The unsaved plan is kept in %1 for the next start")
            .arg(path));
}

// What the channels of a kept plan held besides their entries; a channel whose details cannot be
// read back keeps its entry alone, and the log says so.
QList<ChannelDetails> Session::KeptDetails(const RecoveryCopy::Plan& kept) {
    QList<ChannelDetails> details;
    for (int channel = 1; channel <= kept.details.size(); ++channel) {
        const std::optional<ChannelDetails> held =
            CompanionFile::DetailsOfText(kept.details.at(channel - 1));
        if (!held)
            m_document.Log(QCoreApplication::translate(
                               "Session", "The kept name and settings of %1 cannot be read back")
                               .arg(ChannelPlan::ChannelName(channel)));
        details << held.value_or(ChannelDetails());
        details.last().kept = kept.kept.value(channel - 1);
    }
    return details;
}

void Session::OfferRecoveredPlan() {
    for (const QString& path : RecoveryCopy::PathsBeside(m_settings.Path())) {
        const std::optional<RecoveryCopy::Plan> kept =
            RecoveryCopy::Read(path, ChannelPlan::ChannelCount);
        if (!kept) {
            m_document.Log(
                QCoreApplication::translate(
                    "Session", "%1 holds no plan that can be read back: it is left as it is")
                    .arg(path));
            continue;
        }
        const bool taken = m_document.Ask().OfferBack(
            QCoreApplication::translate("Session",
                                        "The channel plan of %1 was not saved when the program was "
                                        "ended last time. Open the copy that was kept?")
                .arg(kept->listFile));
        if (taken)
            m_document.Recover(kept->entries, KeptDetails(*kept), kept->listFile,
                               Site::FromText(kept->site.join(u'\n')).site);
        else
            m_document.Log(
                QCoreApplication::translate("Session", "The unsaved plan kept in %1 was not wanted")
                    .arg(path));
        RecoveryCopy::Remove(path);
        if (taken) {
            const qsizetype waiting = RecoveryCopy::PathsBeside(m_settings.Path()).size();
            if (waiting > 0)
                m_document.Log(QCoreApplication::translate(
                                   "Session", "%1 more unsaved plans kept when the program was "
                                              "ended wait for the next start")
                                   .arg(waiting));
            return;
        }
    }
}
