#include "document/PlanDocument.h"

#include "document/Commands.h"
#include "document/Exports.h"
#include "document/TableHistory.h"
#include "plan/ChirpCsv.h"
#include "plan/ClipboardText.h"
#include "plan/CompanionFile.h"
#include "plan/FileKind.h"
#include "plan/PlanEntry.h"
#include "plan/PlanFiles.h"
#include "plan/ReadReports.h"
#include "plan/Services.h"
#include "platform/IniFile.h"
#include "platform/uUtility.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <exception>

PlanDocument::PlanDocument(SettingsStore& settings)
    : QObject(nullptr), m_settings(settings), m_table(new ChannelTable(this)),
      m_history(new TableHistory(*m_table, this)) {}

PlanDocument::~PlanDocument() = default;

bool PlanDocument::IsSaved() const {
    return m_history->IsClean();
}

QString PlanDocument::ReplacedBy() const {
    return IsSaved() ? QString() : m_replacedBy;
}

QString PlanDocument::Title() const {
    if (!ReplacedBy().isEmpty())
        return ReplacedBy();
    return uUtility::SafeFileExists(m_listFile) ? QFileInfo(m_listFile).completeBaseName()
                                                : QStringLiteral("Untitled");
}

QString PlanDocument::ProposedListFile() const {
    if (ReplacedBy().isEmpty())
        return m_listFile;
    return uUtility::ExtractFilePath(m_listFile) + ReplacedBy() + QStringLiteral(".cfg");
}

// --- The list file -----------------------------------------------------------------------------

bool PlanDocument::Read(const QString& filename, ChannelTable::Others others) {
    Stat(QStringLiteral("Read frequencies from ") + filename);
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
                    ? QStringLiteral("Reading %1 failed at line %2: nothing changed")
                          .arg(filename)
                          .arg(report.line)
                    : QStringLiteral("Reading %1 failed: nothing changed").arg(filename));
    });
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(filename, [this](const QString& S) { Stat(S); });
    if (!FreqList::Read(filename, report, watch->Reporter())) {
        Log(QStringLiteral("Reading %1 cancelled at line %2: nothing changed")
                .arg(filename)
                .arg(report.line));
        Stat(QStringLiteral("Reading cancelled: ") + filename);
        return false;
    }
    m_table->Apply(report, others); // read to its end: only now does the table change
    ReadCompanion(filename, report);
    if (const QString unused = ReadReports::ListFileRead(filename, report); !unused.isEmpty())
        Log(unused);
    Stat(QStringLiteral("Frequencies read from file ") + filename);
    return true;
}

// The channels the list file set get what its companion keeps for them, and nothing else.
void PlanDocument::ReadCompanion(const QString& filename, const FreqList::ReadResult& report) {
    const QStringList entries = m_table->Entries();
    const CompanionFile::ReadResult companion = CompanionFile::Read(filename, entries);
    for (const QString& line : companion.log)
        Log(line);
    QList<ChannelDetails> details = m_table->AllDetails();
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const ChannelDetails& read = companion.details.at(channel - 1);
        if (report.channels.contains(channel))
            details[channel - 1] = read;
        else // lines for a channel the list file leaves empty are kept too
            details[channel - 1].kept = read.kept;
    }
    m_table->SetChannels(entries, details);
    m_unplacedCompanionLines = companion.unplaced;
    if (companion.found && !companion.refused)
        Log(QStringLiteral("Read the channels' names and settings from ") +
            CompanionFile::PathFor(filename));
}

void PlanDocument::Write(const QString& filename) {
    Stat(QStringLiteral("Save frequencies to ") + filename);
    const QStringList entries = m_table->Entries();
    const QString companion = CompanionFile::PathFor(filename);
    const int unwinding = std::uncaught_exceptions();
    const auto logFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding)
            Log(QStringLiteral("Saving %1 failed: it and %2 are as they were")
                    .arg(filename, companion));
    });
    for (const QString& line : PlanFiles::Recover(filename))
        Log(line);
    const PlanFiles::Saved saved =
        PlanFiles::Save(filename, entries, m_table->AllDetails(), m_unplacedCompanionLines);
    if (!saved.keptAside.isEmpty())
        Log(QStringLiteral("%1 was not the program's to replace: it is kept as %2")
                .arg(companion, saved.keptAside));
    if (saved.keptLinesLeftOut > 0)
        Log(QStringLiteral("%1 lines kept from %2 when it was read no longer fit in it (%3 KiB at "
                           "most) and are not written")
                .arg(saved.keptLinesLeftOut)
                .arg(companion)
                .arg(IniFile::kLargestFile / 1024));
    for (const int channel : saved.rounded) {
        const long double megahertz = uUtility::SafeStrToFloat(entries.at(channel - 1), 0);
        Log(QStringLiteral("%1 %2 written as %3: the list file holds four decimals")
                .arg(ChannelPlan::ChannelName(channel), entries.at(channel - 1).trimmed(),
                     uUtility::FloatToFileStr(megahertz, 4)));
    }
    Stat(QStringLiteral("Frequency list saved to ") + filename);
}

bool PlanDocument::ReadAtStart(const QString& listFile, StartFile which) {
    if (!Read(listFile))
        return false;
    Log(QStringLiteral("Read the list file %1 at start").arg(listFile));
    if (which == StartFile::Named) {
        m_listFile = listFile;
        Remember(listFile);
    }
    return true;
}

void PlanDocument::ShowRemembered() {
    if (uUtility::SafeFileExists(m_listFile)) {
        ReadAtStart(m_listFile, StartFile::Remembered);
        return;
    }
    Log(QStringLiteral("The list file %1 is not there: the USA Standard list is shown")
            .arg(m_listFile));
    USAStandard();
}

void PlanDocument::Recover(const QStringList& entries, const QList<ChannelDetails>& details,
                           const QString& listFile) {
    m_history->Step(QStringLiteral("Recover Unsaved Plan"),
                    [this, &entries, &details] { m_table->SetChannels(entries, details); });
    if (!listFile.isEmpty())
        m_listFile = listFile;
    Log(QStringLiteral("The plan of %1 that was not saved is back, unsaved").arg(m_listFile));
    Stat(QStringLiteral("Recovered the unsaved plan of ") + m_listFile);
}

void PlanDocument::Open() {
    const std::optional<QString> chosen = m_asks->ChooseFile(OpenListRequest(m_listFile));
    if (chosen) // Cancel leaves the table as it was
        OpenFile(*chosen);
}

// Reading the file and packing it are one step. A file that cannot be read to its end, or whose
// reading was cancelled, changes nothing, and does not become the current list file. A CHIRP
// CSV is imported as Import does, and does not become the current list file either: a Save
// to it would replace the user's CSV with a list.
void PlanDocument::OpenFile(const QString& path) {
    if (FileKind::Of(path) == FileKind::Kind::ChirpCsv) {
        ImportChirpCsv(path);
        return;
    }
    bool complete = false;
    Step("Open1", [this, &path, &complete] {
        complete = Read(path, ChannelTable::Others::Emptied);
        if (complete)
            PackAndLog();
    });
    if (complete) {
        m_listFile = path;
        m_replacedBy.clear();
        m_history->MarkClean();
        Remember(path);
    }
}

void PlanDocument::OpenDropped(const QList<QUrl>& urls) {
    if (urls.size() != 1) {
        Stat(QStringLiteral("Drop one file at a time"));
        return;
    }
    const QUrl& url = urls.constFirst();
    if (!url.isLocalFile()) {
        Stat(QStringLiteral("Only a file on this computer can be opened: ") + url.toString());
        return;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    if (QFileInfo(path).isDir()) {
        Stat(QStringLiteral("A folder cannot be opened: ") + path);
        return;
    }
    OpenFile(path); // a CHIRP CSV, told by its header, is imported as Open imports it
}

void PlanDocument::Save() {
    const std::optional<QString> chosen = m_asks->ChooseFile(SaveListRequest(ProposedListFile()));
    if (!chosen)
        return;
    // Replacing a list file is what Save is for; any other file is the user's to give up.
    const QFileInfo target(*chosen);
    if (target.isFile() && target.isReadable() && !FreqList::LooksLikeListFile(*chosen) &&
        !m_asks->Confirm(QStringLiteral("%1 is not a frequency list file. Replace "
                                        "it with the channel plan?")
                             .arg(QDir::toNativeSeparators(*chosen))))
        return;
    Pack(); // what is written is what the table shows
    // A companion's place held by a file of the user's is given up only with the user's word.
    if (PlanFiles::MovesAForeignFile(*chosen, m_table->Entries(), m_table->AllDetails()) &&
        !m_asks->Confirm(
            QStringLiteral("%1 was not written by this program. Keep it as %2 and save the "
                           "channels' names and settings in its place?")
                .arg(QDir::toNativeSeparators(CompanionFile::PathFor(*chosen)),
                     QDir::toNativeSeparators(PlanFiles::AsideName(*chosen)))))
        return;
    Write(*chosen);
    m_listFile = *chosen; // only a file that was written becomes the current list file
    m_replacedBy.clear();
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

void PlanDocument::ExportChirp() {
    Export(Exports::ChirpCsv());
}

// Each entry an export leaves out gets a log line, and a box names them all.
void PlanDocument::Export(const Exports::Format& format) {
    const std::optional<QString> chosen =
        ChooseIn(*format.folder, [&format](const QString& current, const QString& last) {
            return ExportRequest(format.file, current, last);
        });
    if (!chosen)
        return;
    const Exports::Written written = format.write(*m_table, Title(), *chosen);
    for (const QString& entry : written.leftOut)
        Log(QStringLiteral("Export left out ") + entry);
    Stat(written.status);
    if (!written.leftOut.isEmpty())
        m_asks->Inform(QString::fromLatin1(format.title), written.status +
                                                              QStringLiteral(".\n\nLeft out:\n") +
                                                              written.leftOut.join(u'\n'));
}

void PlanDocument::ImportChirp() {
    if (const std::optional<QString> chosen = ChooseIn(Exports::ChirpCsvFolder, ImportChirpRequest))
        ImportChirpCsv(*chosen);
}

// The whole import, and the Pack after it, are one step; a file that cannot be read, a preview
// cancelled or an import that takes no row change nothing. The log gets the import's report.
// An imported plan is in no list file: until it is saved, closing asks first.
void PlanDocument::ImportChirpCsv(const QString& path) {
    // A file that cannot be imported leaves no older status on the line, as if it were this.
    const int unwinding = std::uncaught_exceptions();
    const auto statusOnFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding)
            Stat(QStringLiteral("Reading failed: ") + path);
    });
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(path, [this](const QString& S) { Stat(S); });
    const RowsToTake imported = ChirpCsv::Read(path, watch->Reporter());
    if (imported.complete && imported.rowCount == 0) {
        Log(QStringLiteral("Import of %1: the file has no rows, only its header: nothing changed")
                .arg(path));
        Stat(QStringLiteral("No rows to import in ") + path);
        return;
    }
    const std::optional<QList<int>> chosen =
        imported.complete ? m_asks->ChooseRowsToTake(
                                QStringLiteral("Import CHIRP CSV: Choose Rows"), path, imported)
                          : std::nullopt;
    if (!chosen) {
        Log(QStringLiteral("Import of %1 cancelled: nothing changed").arg(path));
        Stat(QStringLiteral("Import cancelled: ") + path);
        return;
    }
    const TakenRows taken = imported.Take(*chosen);
    if (!taken.rowOfChannel.isEmpty()) {
        Step("ImportChirp1", [this, &taken] {
            m_table->SetChannels(taken.entries, taken.details);
            PackAndLog();
        });
        m_replacedBy = QFileInfo(path).completeBaseName();
    }
    for (const QString& line : ReadReports::ChirpImport(path, imported, taken))
        Log(line);
    const qsizetype rowsTaken = taken.rowOfChannel.size();
    Stat(QStringLiteral("Imported %1 %2 from %3 (%4 left out)")
             .arg(rowsTaken)
             .arg(rowsTaken == 1 ? QStringLiteral("row") : QStringLiteral("rows"), path)
             .arg(imported.rowCount - rowsTaken));
}

// --- The channel card --------------------------------------------------------------------------

void PlanDocument::PrintCard() {
    switch (m_asks->PrintCard(*m_table, Title())) {
    case Asks::Printed::NoPrinter:
        m_asks->Inform(QStringLiteral("Print Channel Card"),
                       QStringLiteral("No printer is installed. To keep the card as a file, use "
                                      "File > Export Channel Card as PDF."));
        Stat(QStringLiteral("No printer is installed"));
        return;
    case Asks::Printed::Cancelled:
        return;
    case Asks::Printed::Done:
        Stat(QStringLiteral("Channel card printed"));
        return;
    }
}

void PlanDocument::ExportCard() {
    Export(Exports::ChannelCard());
}

// --- The Edit commands -------------------------------------------------------------------------

void PlanDocument::Step(const char* command, const std::function<void()>& change) {
    m_history->Step(Commands::StepName(command), change);
}

void PlanDocument::Pack() {
    Step("PacK1", [this] { PackAndLog(); });
}

// Nothing leaves the table unseen: each entry Pack removes gets a log line.
void PlanDocument::PackAndLog() {
    for (const ChannelTable::Removal& removal : m_table->Pack())
        Log(QStringLiteral("Pack removed %1 \"%2\": %3")
                .arg(ChannelPlan::ChannelName(removal.channel), removal.text, removal.reason));
}

// An Edit command after Undo or Redo says on the status line what it did, so that "Undone: ..."
// or "Redone: ..." does not stay there as if it were the last thing done.
void PlanDocument::Edit(const char* command, const std::function<void()>& change) {
    Step(command, change);
    if (m_historyStatusShown)
        Stat(Commands::StepName(command));
}

void PlanDocument::MoveUp() {
    Edit("MoveUp1", [this] { m_table->MoveUp(); });
}

void PlanDocument::MoveDown() {
    Edit("MoveDown1", [this] { m_table->MoveDown(); });
}

void PlanDocument::ClearAll() {
    Edit("ClearAll1", [this] { m_table->ClearAll(); });
    if (!IsSaved())
        m_replacedBy = QStringLiteral("Untitled");
}

void PlanDocument::InsertLine() {
    Edit("InsertLine1", [this] { m_table->InsertLine(); });
}

void PlanDocument::DeleteLine() {
    Edit("DeleteLine1", [this] { m_table->DeleteLine(); });
}

void PlanDocument::USAStandard() {
    Edit("USAStandard1", [this] { m_table->USAStandard(); });
    if (!IsSaved())
        m_replacedBy = QStringLiteral("USA Standard");
}

void PlanDocument::FillWithService(const Services::Service& service) {
    const QList<Services::Channel> channels = Services::ChannelsToFill(service);
    const QString name = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(service.name),
                                                       QString::fromLatin1(service.region));
    const int filled = int(std::min<qsizetype>(channels.size(), ChannelPlan::ChannelCount));
    const QStringList entries = m_table->Entries();
    const qsizetype held = std::count_if(entries.cbegin(), entries.cend(),
                                         [](const QString& entry) { return !entry.isEmpty(); });
    if (held > 0 && !m_asks->Confirm(QStringLiteral("Replace the %1 entries of the channel plan "
                                                    "with %2 channels of %3?")
                                         .arg(held)
                                         .arg(filled)
                                         .arg(name)))
        return;
    QStringList filling(ChannelPlan::ChannelCount, QString());
    QList<ChannelDetails> details(ChannelPlan::ChannelCount);
    for (int channel = 1; channel <= filled; ++channel) {
        const Services::Channel& filledWith = channels.at(channel - 1);
        filling[channel - 1] = ChannelPlan::EntryTextOf(Services::Megahertz(filledWith.hertz));
        // A service's repeater outputs are filled to be used through their inputs.
        details[channel - 1].pairChosen = filledWith.pair == Services::Pair::Output;
    }
    m_history->Step(QStringLiteral("Fill with ") + QString::fromLatin1(service.name),
                    [this, &filling, &details] { m_table->SetChannels(filling, details); });
    if (!IsSaved())
        m_replacedBy = QString::fromLatin1(service.name);
    Log(QStringLiteral("Filled %1 channels with %2 (%3): %4 of its channels may transmit")
            .arg(filled)
            .arg(name, QString::fromLatin1(service.source))
            .arg(channels.size()));
    Stat(QStringLiteral("Filled %1 channels with %2").arg(filled).arg(name));
}

void PlanDocument::ChannelSettings() {
    const int channel = m_table->CurrentRow();
    const ChannelDetails before = m_table->Details(channel);
    const PlanEntry::Channel resolved = PlanEntry::ResolveChannel(m_table->Entry(channel), before);
    const PlanEntry::Resolved& entry = resolved.entry;
    ChannelDialogRequest request;
    request.channel =
        ChannelPlan::ChannelName(channel) + QStringLiteral(", ") + ChannelPlan::BankLabel(channel);
    request.entry = m_table->Entry(channel);
    request.service = Services::Label(entry.services);
    request.serviceMode = ModeText(resolved.serviceMode);
    if (entry.pairInput)
        request.pairInput = Services::Megahertz(*entry.pairInput);
    request.mustNotTransmit = entry.mustNotTransmit;
    request.details = before;
    const std::optional<ChannelDetails> chosen = m_asks->EditChannel(request);
    if (!chosen || *chosen == before)
        return;
    StepDetails(channel, *chosen, QStringLiteral("Channel Settings of "));
}

void PlanDocument::StepDetails(int channel, const ChannelDetails& details, const QString& step) {
    const QString named = step + ChannelPlan::ChannelName(channel);
    m_history->Step(named, [this, channel, &details] { m_table->SetDetails(channel, details); });
    Stat(named);
}

bool PlanDocument::HasKept(int channel) {
    if (!m_table->Details(channel).kept.isEmpty())
        return true;
    Stat(QStringLiteral("%1 has no kept settings").arg(ChannelPlan::ChannelName(channel)));
    return false;
}

void PlanDocument::TakeBackKept() {
    const int channel = m_table->CurrentRow();
    if (!HasKept(channel))
        return;
    ChannelDetails details = m_table->Details(channel);
    const QString line = details.kept.takeFirst();
    const std::optional<ChannelDetails> taken =
        CompanionFile::DetailsOfText(line.section(u'\t', 2));
    if (!taken) {
        const QString why = QStringLiteral("The kept line of %1 cannot be read as settings: %2. "
                                           "Let Go of Kept Settings drops it.")
                                .arg(ChannelPlan::ChannelName(channel), line.left(200));
        Log(why);
        m_asks->Inform(QStringLiteral("Take Back Kept Settings"), why);
        return;
    }
    ChannelDetails next = *taken;
    next.kept = details.kept;
    StepDetails(channel, next, QStringLiteral("Take Back Kept Settings of "));
}

void PlanDocument::LetGoKept() {
    const int channel = m_table->CurrentRow();
    if (!HasKept(channel))
        return;
    ChannelDetails details = m_table->Details(channel);
    details.kept.clear();
    StepDetails(channel, details, QStringLiteral("Let Go of Kept Settings of "));
}

// --- The clipboard -----------------------------------------------------------------------------

void PlanDocument::Copy() {
    if (m_view->ClipInText(PlanView::Clip::Copy))
        return;
    const Selection selected = m_view->Selected();
    m_view->SetClipboardText(CopyChannels(selected.channels));
    Stat(QStringLiteral("Copied %1 channels").arg(selected.channels.size()));
}

void PlanDocument::Cut() {
    if (m_view->ClipInText(PlanView::Clip::Cut))
        return;
    const Selection selected = m_view->Selected();
    m_view->SetClipboardText(CopyChannels(selected.channels));
    ClearCells(selected.entries, selected.names, QStringLiteral("Cut"));
    Stat(QStringLiteral("Cut %1 channels").arg(selected.channels.size()));
}

void PlanDocument::Paste() {
    if (m_view->ClipInText(PlanView::Clip::Paste))
        return;
    const Selection selected = m_view->Selected();
    PasteText(selected.current, m_view->ClipboardText(), selected.inName);
}

bool PlanDocument::DeleteSelected() {
    const Selection selected = m_view->Selected();
    if (selected.cells <= 1)
        return false;
    ClearCells(selected.entries, selected.names, QStringLiteral("Delete"));
    return true;
}

QString PlanDocument::CopyChannels(const QList<int>& channels) const {
    QList<QPair<QString, QString>> copied;
    for (const int channel : channels)
        copied.append({m_table->Entry(channel), m_table->Details(channel).name});
    return ClipboardText::Copied(copied);
}

void PlanDocument::ClearCells(const QList<int>& entries, const QList<int>& names,
                              const QString& step) {
    m_history->Step(step, [this, &entries, &names] {
        for (const int channel : entries)
            m_table->SetEntry(channel, QString());
        for (const int channel : names)
            m_table->SetName(channel, QString());
    });
}

namespace {

// Whether a paste keeps a channel's frequency: the same valid frequency however written, or the
// same text.
bool SameFrequency(const QString& before, const QString& after) {
    const PlanEntry::Resolved was = PlanEntry::Resolve(before);
    const PlanEntry::Resolved is = PlanEntry::Resolve(after);
    return was.IsValid() && is.IsValid() ? was.hertz == is.hertz : before == after;
}

} // namespace

void PlanDocument::PasteText(int fromChannel, const QString& text, bool intoTheName) {
    const int room = ChannelPlan::ChannelCount - fromChannel + 1;
    const ClipboardText::Pasted pasted = ClipboardText::Lines(text, room);
    if (intoTheName && pasted.lineCount == 1 && !pasted.lines.first().name) {
        // The name's text may hold a comma or a semicolon: it is the whole line.
        Rename(
            fromChannel,
            QStringView(text).trimmed().left(qsizetype(4) * ChannelDetails::NameLength).toString());
        return;
    }
    const QList<ClipboardText::PastedLine>& lines = pasted.lines;
    if (lines.isEmpty()) {
        Stat(QStringLiteral("Nothing to paste: the clipboard holds no text"));
        return;
    }
    // A channel whose frequency the paste changes starts from that frequency's own settings:
    // the mode, tones and receive only of the one it held would go unseen to the radio.
    m_history->Step(QStringLiteral("Paste"), [this, &lines, fromChannel] {
        for (int at = 0; at < lines.size(); ++at) {
            const int channel = fromChannel + at;
            const ClipboardText::PastedLine& line = lines.at(at);
            if (!SameFrequency(m_table->Entry(channel), line.entry)) {
                ChannelDetails fresh;
                fresh.name = m_table->Details(channel).name;
                fresh.kept = m_table->Details(channel).kept; // the user's to take or let go
                m_table->SetDetails(channel, fresh);
            }
            m_table->SetEntry(channel, line.entry);
            if (line.name)
                m_table->SetName(channel, *line.name);
        }
    });
    QString status = QStringLiteral("Pasted %1 channels from %2")
                         .arg(lines.size())
                         .arg(ChannelPlan::ChannelName(fromChannel));
    const qsizetype cut =
        std::count_if(lines.cbegin(), lines.cend(), [](const auto& line) { return line.entryCut; });
    for (int at = 0; at < lines.size(); ++at)
        if (lines.at(at).entryCut)
            Log(QStringLiteral("The frequency pasted into %1 was cut to %2 characters: no "
                               "frequency needs more.")
                    .arg(ChannelPlan::ChannelName(fromChannel + at))
                    .arg(ChannelPlan::EntryLength));
    if (cut > 0)
        status += QStringLiteral("; %1 cut to %2 characters (see the Log)")
                      .arg(cut == 1 ? QStringLiteral("1 frequency")
                                    : QStringLiteral("%1 frequencies").arg(cut))
                      .arg(ChannelPlan::EntryLength);
    Stat(status);
    if (pasted.lineCount > lines.size()) {
        const QString past = QStringLiteral("%1 of the %2 lines pasted lie past channel %3 and "
                                            "are not pasted, from \"%4\" on.")
                                 .arg(pasted.lineCount - lines.size())
                                 .arg(pasted.lineCount)
                                 .arg(ChannelPlan::ChannelCount)
                                 .arg(pasted.firstLeftOut);
        Log(past);
        m_asks->Inform(QStringLiteral("Paste"), past);
    }
}

void PlanDocument::Rename(int channel, const QString& name) {
    m_history->Step(QStringLiteral("Naming ") + ChannelPlan::ChannelName(channel),
                    [this, channel, &name] { m_table->SetName(channel, name); });
}

void PlanDocument::Undo() {
    if (const QString step = m_history->Undo(); !step.isEmpty()) {
        Stat(QStringLiteral("Undone: ") + step);
        m_historyStatusShown = true;
    }
}

void PlanDocument::Redo() {
    if (const QString step = m_history->Redo(); !step.isEmpty()) {
        Stat(QStringLiteral("Redone: ") + step);
        m_historyStatusShown = true;
    }
}
