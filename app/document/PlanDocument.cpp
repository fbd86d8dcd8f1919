#include "document/PlanDocument.h"

#include "document/Commands.h"
#include "document/CoordinationSettings.h"
#include "document/EditCommands.h"
#include "document/Exports.h"
#include "document/TableHistory.h"
#include "formats/FileKind.h"
#include "formats/ReadReports.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/PlanFiles.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/uUtility.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <exception>

PlanDocument::PlanDocument(SettingsStore& settings)
    : QObject(nullptr), m_settings(settings), m_table(new ChannelTable(this)),
      m_history(new TableHistory(*m_table, m_origin, this)),
      m_checker(new PlanChecker(*m_table, this)),
      m_edits(std::make_unique<EditCommands>(static_cast<DocumentState&>(*this))),
      m_reading(CoordinationSettings::ReadingOf(settings)) {
    const auto checkAsSet = [this] {
        m_checker->SetIntermodCheck(m_settings.Value(CoordinationSettings::Marks),
                                    CoordinationSettings::MarginOf(m_settings));
    };
    m_checker->SetReading(m_reading);
    checkAsSet();
    connect(
        &m_settings, &SettingsStore::settingChanged, this, [this, checkAsSet](const QString& id) {
            if (id == CoordinationSettings::Marks.Id() || id == CoordinationSettings::Margin.Id())
                checkAsSet();
            if (id != CoordinationSettings::Region.Id() &&
                id != CoordinationSettings::GmrsLicence.Id())
                return;
            const Services::Reading reading = CoordinationSettings::ReadingOf(m_settings);
            if (reading == m_reading)
                return;
            m_reading = reading;
            m_checker->SetReading(reading);
            emit readingChanged();
        });
}

PlanDocument::~PlanDocument() = default;

bool PlanDocument::IsSaved() const {
    return m_history->IsClean();
}

QString PlanDocument::ReplacedBy() const {
    return IsSaved() ? QString() : m_origin.replacedBy;
}

QString PlanDocument::Title() const {
    if (!ReplacedBy().isEmpty())
        return ReplacedBy();
    return uUtility::SafeFileExists(m_origin.listFile)
               ? QFileInfo(m_origin.listFile).completeBaseName()
               : QStringLiteral("Untitled");
}

QString PlanDocument::ProposedListFile() const {
    if (ReplacedBy().isEmpty())
        return m_origin.listFile;
    return uUtility::ExtractFilePath(m_origin.listFile) + ReplacedBy() + QStringLiteral(".cfg");
}

// --- The list file -----------------------------------------------------------------------------

bool PlanDocument::Read(const QString& filename, ChannelTable::Others others) {
    Status(tr("Read frequencies from ") + filename);
    // A save of the plan that ended half way is undone first, so that its two files belong
    // together.
    for (const QString& line : PlanFiles::Recover(filename))
        Log(line);
    FreqList::ReadResult report;
    // The box shows the error's own text; the log adds where in which file it was.
    const int unwinding = std::uncaught_exceptions();
    const auto logFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding)
            Log(report.line > 0
                    ? QCoreApplication::translate("PlanDocument",
                                                  "Reading %1 failed at line %2: nothing changed")
                          .arg(filename)
                          .arg(report.line)
                    : QCoreApplication::translate("PlanDocument",
                                                  "Reading %1 failed: nothing changed")
                          .arg(filename));
    });
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(filename, [this](const QString& S) { Status(S); });
    if (!FreqList::Read(filename, report, watch->Reporter())) {
        Log(tr("Reading %1 cancelled at line %2: nothing changed").arg(filename).arg(report.line));
        Status(tr("Reading cancelled: ") + filename);
        return false;
    }
    m_table->Apply(report.channels, others); // read to its end: only now does the table change
    ReadCompanion(filename, report);
    if (const QString unused = ReadReports::ListFileRead(filename, report); !unused.isEmpty())
        Log(unused);
    Status(tr("Frequencies read from file ") + filename);
    return true;
}

void PlanDocument::ReadCompanion(const QString& filename, const FreqList::ReadResult& report) {
    const CompanionFile::ReadResult companion = CompanionFile::Read(filename, m_table->Entries());
    for (const QString& line : companion.log)
        Log(line);
    m_table->SetChannels(m_table->Entries(),
                         PlanFiles::DetailsRead(m_table->AllDetails(), companion, report));
    m_origin.unplacedCompanionLines = companion.unplaced;
    m_table->SetPlanSite(companion.site);
    if (companion.found && !companion.refused)
        Log(tr("Read the channels' names and settings from ") + CompanionFile::PathFor(filename));
}

void PlanDocument::Write(const QString& filename) {
    Status(tr("Save frequencies to ") + filename);
    const QStringList entries = m_table->Entries();
    const QString companion = CompanionFile::PathFor(filename);
    const int unwinding = std::uncaught_exceptions();
    bool putBack = true; // whether a failure left both files as they were
    const auto logFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding && putBack)
            Log(tr("Saving %1 failed: it and %2 are as they were").arg(filename, companion));
    });
    for (const QString& line : PlanFiles::Recover(filename))
        Log(line);
    const PlanFiles::Saved saved = [&] {
        try {
            return PlanFiles::Save(filename, entries, m_table->AllDetails(),
                                   m_origin.unplacedCompanionLines, m_table->PlanSite());
        } catch (const SaveNotUndoneError& error) {
            putBack = false;
            Log(tr("Saving %1 failed, and %2 could not be put back: it holds the "
                   "new plan, the other file the old one")
                    .arg(filename, error.NotBack().join(QStringLiteral(", "))));
            throw;
        }
    }();
    if (!saved.keptAside.isEmpty())
        Log(tr("%1 was not the program's to replace: it is kept as %2")
                .arg(companion, saved.keptAside));
    if (saved.keptLinesLeftOut > 0)
        Log(tr("%1 lines kept from %2 when it was read no longer fit in it (%3 KiB at "
               "most) and are not written")
                .arg(saved.keptLinesLeftOut)
                .arg(companion)
                .arg(IniFile::kLargestFile / 1024));
    for (const int channel : saved.rounded) {
        const long double megahertz = uUtility::SafeStrToFloat(entries.at(channel - 1), 0);
        Log(tr("%1 %2 written as %3: the list file holds four decimals")
                .arg(ChannelPlan::ChannelName(channel), entries.at(channel - 1).trimmed(),
                     uUtility::FloatToFileStr(megahertz, 4)));
    }
    Status(tr("Frequency list saved to ") + filename);
}

bool PlanDocument::ReadAtStart(const QString& listFile, StartFile which) {
    if (!Read(listFile))
        return false;
    Log(tr("Read the list file %1 at start").arg(listFile));
    if (which == StartFile::Named) {
        m_origin.listFile = listFile;
        Remember(listFile);
    }
    return true;
}

void PlanDocument::ShowRemembered() {
    // A save the program was ended in may have the list file aside: it is put back before the
    // start looks for it.
    for (const QString& line : PlanFiles::Recover(m_origin.listFile))
        Log(line);
    if (uUtility::SafeFileExists(m_origin.listFile)) {
        ReadAtStart(m_origin.listFile, StartFile::Remembered);
        return;
    }
    Log(tr("The list file %1 is not there: the USA Standard list is shown").arg(m_origin.listFile));
    m_edits->USAStandard();
}

void PlanDocument::Recover(const QStringList& entries, const QList<ChannelDetails>& details,
                           const QString& listFile, const Site& site) {
    m_history->Step(QCoreApplication::translate("PlanDocument", "Recover Unsaved Plan"), [&] {
        m_table->SetChannels(entries, details);
        m_table->SetPlanSite(site);
        if (!listFile.isEmpty())
            m_origin.listFile = listFile;
    });
    Log(tr("The plan of %1 that was not saved is back, unsaved").arg(m_origin.listFile));
    Status(tr("Recovered the unsaved plan of ") + m_origin.listFile);
}

void PlanDocument::Open() {
    const std::optional<QString> chosen = m_asks->ChooseFile(OpenListRequest(m_origin.listFile));
    if (chosen) // Cancel leaves the table as it was
        OpenFile(*chosen);
}

// Reading the file and packing it are one step. A file that cannot be read to its end, or whose
// reading was cancelled, changes nothing, and does not become the current list file. A CSV the
// import reads (CHIRP's, RT Systems') is imported as Import does, and does not become the
// current list file either: a Save to it would replace the user's CSV with a list.
void PlanDocument::OpenFile(const QString& path) {
    if (FileKind::ImportOf(path)) {
        ImportCsv(path);
        return;
    }
    // The file the plan comes from is part of the step: Undo gives back the one it replaced,
    // and a Save after it proposes that one, not the file whose Open was undone.
    bool complete = false;
    Step("Open1", [this, &path, &complete] {
        complete = Read(path, ChannelTable::Others::Emptied);
        if (!complete)
            return;
        PackAndLog();
        m_origin.listFile = path;
        m_origin.replacedBy.clear();
    });
    if (complete) {
        m_history->MarkClean();
        Remember(path);
    }
}

void PlanDocument::OpenDropped(const QList<QUrl>& urls) {
    if (urls.size() != 1) {
        Status(tr("Drop one file at a time"));
        return;
    }
    const QUrl& url = urls.constFirst();
    if (!url.isLocalFile()) {
        Status(tr("Only a file on this computer can be opened: ") + url.toString());
        return;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    if (QFileInfo(path).isDir()) {
        Status(tr("A folder cannot be opened: ") + path);
        return;
    }
    OpenFile(path); // a CHIRP CSV, told by its header, is imported as Open imports it
}

void PlanDocument::Save() {
    const std::optional<QString> chosen = m_asks->ChooseFile(SaveListRequest(ProposedListFile()));
    if (!chosen)
        return;
    // Replacing the list file the plan came from is what Save is for; any other file, a list
    // file too, is the user's to give up.
    const QFileInfo target(*chosen);
    const QString shown = QDir::toNativeSeparators(*chosen);
    if (target.isFile() && target.isReadable() && !FreqList::LooksLikeListFile(*chosen)) {
        if (!m_asks->Confirm(QCoreApplication::translate("PlanDocument",
                                                         "%1 is not a frequency list file. Replace "
                                                         "it with the channel plan?")
                                 .arg(shown)))
            return;
    } else if (target.exists() && target != QFileInfo(m_origin.listFile) &&
               !m_asks->Confirm(QCoreApplication::translate(
                                    "PlanDocument", "%1 already exists, and the plan shown is not "
                                                    "from it. Replace it with the channel plan?")
                                    .arg(shown)))
        return;
    m_edits->Pack(); // what is written is what the table shows
    // A companion's place held by a file of the user's is given up only with the user's word.
    if (PlanFiles::MovesAForeignFile(*chosen, m_table->Entries(), m_table->AllDetails(),
                                     m_origin.unplacedCompanionLines, m_table->PlanSite()) &&
        !m_asks->Confirm(QCoreApplication::translate(
                             "PlanDocument",
                             "%1 was not written by this program. Keep it as %2 and save the "
                             "channels' names and settings in its place?")
                             .arg(QDir::toNativeSeparators(CompanionFile::PathFor(*chosen)),
                                  QDir::toNativeSeparators(PlanFiles::AsideName(*chosen)))))
        return;
    Write(*chosen);
    m_origin.listFile = *chosen; // only a file that was written becomes the current list file
    m_origin.replacedBy.clear();
    m_history->MarkClean();
    Remember(*chosen);
}

// A list file opened or saved goes to the top of Open Recent.
void PlanDocument::Remember(const QString& listFile) {
    RecentFiles recent = m_settings.Recent();
    recent.Add(listFile);
    m_settings.SetRecent(recent);
}

std::optional<QString> PlanDocument::ChooseIn(Folder lastFolder, const RequestIn& request) {
    std::optional<QString> chosen =
        m_asks->ChooseFile(request(ProposedListFile(), m_settings.Value(lastFolder)));
    if (chosen)
        m_settings.Set(lastFolder, uUtility::ExtractFilePath(*chosen));
    return chosen;
}

// --- CHIRP CSV ---------------------------------------------------------------------------------

// Each entry an export leaves out gets a log line, and a box names them all.
void PlanDocument::Export(const Exports::Format& format) {
    const std::optional<QString> chosen =
        ChooseIn(*format.folder, [&format](const QString& current, const QString& last) {
            return ExportRequest(format.file, current, last);
        });
    if (!chosen)
        return;
    const Exports::Written written = format.write(*m_table, Title(), m_reading, *chosen);
    for (const QString& entry : written.leftOut)
        Log(tr("Export left out ") + entry);
    Status(written.status);
    if (!written.leftOut.isEmpty())
        m_asks->Inform(format.title,
                       written.status +
                           QCoreApplication::translate("PlanDocument", ".\n\nLeft out:\n") +
                           written.leftOut.join(u'\n'));
}

void PlanDocument::ImportChirp() {
    if (const std::optional<QString> chosen = ChooseIn(Exports::ChirpCsvFolder, ImportChirpRequest))
        ImportCsv(*chosen, true);
}

// The whole import, and the Pack after it, are one step; a file that cannot be read, a preview
// cancelled or an import that takes no row change nothing. The log gets the import's report.
// An imported plan is in no list file: until it is saved, closing asks first. Rows added to the
// free channels leave the plan's own channels as they were, unpacked, and the plan its file.
void PlanDocument::ImportCsv(const QString& path, bool mayAdd) {
    // A file that cannot be imported leaves no older status on the line, as if it were this.
    const int unwinding = std::uncaught_exceptions();
    const auto statusOnFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding)
            Status(tr("Reading failed: ") + path);
    });
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(path, [this](const QString& S) { Status(S); });
    const FileKind::Import& kind = FileKind::ImportReading(path);
    const RowsToTake imported = kind.read(path, m_reading, watch->Reporter());
    if (imported.complete && imported.rowCount == 0) {
        Log(tr("Import of %1: the file has no rows, only its header: nothing changed").arg(path));
        Status(tr("No rows to import in ") + path);
        return;
    }
    const ImportInto free = ImportInto::Adding(m_table->Entries());
    const std::optional<RowsChosen> chosen =
        imported.complete
            ? m_asks->ChooseRowsToTake(
                  QCoreApplication::translate("PlanDocument", "Import %1: Choose Rows")
                      .arg(QLatin1String(kind.name)),
                  path, imported,
                  mayAdd && !free.channels.isEmpty() ? std::optional<ImportInto>(free)
                                                     : std::nullopt)
            : std::nullopt;
    if (!chosen) {
        Log(tr("Import of %1 cancelled: nothing changed").arg(path));
        Status(tr("Import cancelled: ") + path);
        return;
    }
    const TakenRows taken =
        imported.Take(chosen->rows, chosen->adding ? free : ImportInto::Replacing());
    if (!taken.rowOfChannel.isEmpty() && chosen->adding) {
        QStringList entries = m_table->Entries();
        QList<ChannelDetails> details = m_table->AllDetails();
        for (const int channel : taken.channels) {
            entries[channel - 1] = taken.entries.at(channel - 1);
            details[channel - 1] = taken.details.at(channel - 1);
        }
        m_history->Step(QCoreApplication::translate("PlanDocument", "Import into Free Channels"),
                        [&] { m_table->SetChannels(entries, details); });
    } else if (!taken.rowOfChannel.isEmpty()) {
        Step("ImportChirp1", [this, &taken, &path] {
            m_table->SetChannels(taken.entries, taken.details);
            PackAndLog();
            m_origin.replacedBy = QFileInfo(path).completeBaseName();
        });
    }
    for (const QString& line : ReadReports::ChirpImport(path, imported, taken))
        Log(line);
    const qsizetype rowsTaken = taken.rowOfChannel.size();
    Status(tr("Imported %1 %2 from %3 (%4 left out)")
               .arg(rowsTaken)
               .arg(rowsTaken == 1 ? tr("row") : tr("rows"), path)
               .arg(imported.rowCount - rowsTaken));
}

// --- The channel card --------------------------------------------------------------------------

void PlanDocument::PrintCard() {
    switch (m_asks->PrintCard(*m_table, Title(), m_reading)) {
    case Asks::Printed::NoPrinter:
        m_asks->Inform(
            QCoreApplication::translate("PlanDocument", "Print Channel Card"),
            QCoreApplication::translate("PlanDocument",
                                        "No printer is installed. To keep the card as a file, use "
                                        "File > Export Channel Card as PDF."));
        Status(tr("No printer is installed"));
        return;
    case Asks::Printed::Cancelled:
        return;
    case Asks::Printed::Done:
        Status(tr("Channel card printed"));
        return;
    }
}

// Nothing leaves the table unseen: each entry Pack removes gets a log line.
void PlanDocument::PackAndLog() {
    for (const ChannelTable::Removal& removal : m_table->Pack())
        Log(tr("Pack removed %1 \"%2\": %3")
                .arg(ChannelPlan::ChannelName(removal.channel), removal.text, removal.reason));
}

void PlanDocument::ReplacedWith(const QString& what) {
    if (!IsSaved())
        m_origin.replacedBy = what;
}

void PlanDocument::Step(const char* command, const std::function<void()>& change) {
    m_history->Step(Commands::StepName(command), change);
}
