#pragma once

// The channel plan as a document: its table and the table's history, the list file it is kept
// in and whether it is saved; and what is done with it as a whole: Open, Save, Import, the
// exports and the card. Its Edit commands (EditCommands) and its life across runs (Session)
// are parts of their own on its state. The recent list files and the dialogs' folders it
// keeps in the run's settings. It asks its questions through the Asks it is given, and tells
// what it did through its signals. It knows no widget.

#include "document/Asks.h"
#include "document/DocumentState.h"
#include "document/EditCommands.h"
#include "document/PlanOrigin.h"
#include "document/PlanView.h"
#include "formats/listfile/FreqList.h"
#include "plan/ChannelTable.h"
#include "plan/PlanChecker.h"
#include "plan/PlanComparison.h"
#include "plan/Services.h"
#include "settings/Setting.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class SettingsStore;
class TableHistory;
namespace Exports {
struct Format;
}

class PlanDocument : public QObject, private DocumentState {
    Q_OBJECT
public:
    // `settings` outlives the document.
    explicit PlanDocument(SettingsStore& settings);
    ~PlanDocument() override;

    ChannelTable& Table() override { return *m_table; }
    const ChannelTable& Table() const { return *m_table; }
    TableHistory& History() override { return *m_history; }

    // How its questions are asked (the window's dialogs, a test's answers): the caller's, given
    // before the first command, and outliving the document.
    void SetAsks(Asks* asks) { m_asks = asks; }
    Asks& Ask() override { return *m_asks; }
    // The view whose selection Cut, Copy, Paste and Delete act on: the caller's, outliving
    // the document.
    void SetView(PlanView* view) { m_view = view; }

    // The list file the plan was read from or saved to last, or is to be read from at start.
    const QString& ListFile() const { return m_origin.listFile; }
    void SetListFile(const QString& path) { m_origin.listFile = path; }
    // Whether the plan is as it was last read or saved.
    bool IsSaved() const;
    // What made the plan another than the list file's while it is unsaved: the name of the
    // CHIRP CSV it was imported from (without its extension), the service it was filled with,
    // "USA Standard", or "Untitled" after Clear All; empty for a plan of the list file.
    QString ReplacedBy() const;
    // What the card calls the plan: what replaced it while unsaved, else the list file's name
    // without its extension, or "Untitled".
    QString Title() const;
    // The file a Save proposes: the list file, or for an imported plan "<CSV name>.cfg" in the
    // list file's folder.
    QString ProposedListFile() const;

    // Reading sets the channels the file names; the others keep their entries unless the table
    // is to be emptied first, which happens once the file is open. A long read shows its
    // progress and can be cancelled: the answer is then false, and nothing changed.
    bool Read(const QString& filename, ChannelTable::Others others = ChannelTable::Others::Kept);
    void Write(const QString& filename);
    // The list file shown at start: the remembered one, or one named on the command line,
    // which becomes the current list file. The log says which was read; the answer is whether
    // it was.
    enum class StartFile { Remembered, Named };
    bool ReadAtStart(const QString& listFile, StartFile which);
    // The plan shown at start when no list file named on the command line was read: the
    // current list file, or the USA Standard list when that file is not there.
    void ShowRemembered();

    // A plan kept when the program was ended unsaved, back as an unsaved step with its site; it
    // belongs to `listFile`, which becomes the current list file.
    void Recover(const QStringList& entries, const QList<ChannelDetails>& details,
                 const QString& listFile, const Site& site = {});

    void Open();
    void OpenFile(const QString& path); // Open, once the file is chosen
    // Files dropped on the window: one file on this computer opens as Open opens it; anything
    // else (several files, a folder, a web address) says why on the status line.
    void OpenDropped(const QList<QUrl>& urls);
    void Save();
    // An export of the plan in a format of Exports: its dialog, its writer, what it left out.
    void Export(const Exports::Format& format);
    void ImportChirp();
    // Compares the plan with a list file (and its companion) or a CSV, channel by channel,
    // and takes the other side's channels the user chooses, as one step. Neither file changes.
    void CompareWith();
    // The site's other transmitters, as the user edits them; another plan's radios added to
    // them as a group, the plan read as Compare With reads it. Each is one step.
    void EditSite();
    void AddPlanToSite();
    // A coordination tool's list of frequencies (in MHz, or WSM's CSV in kHz) added to the
    // site as a group named after its file, one step; its lines that are no frequency logged.
    void AddFrequenciesToSite();
    // A spectrum scan of the site (rtl_power's, hackrf_sweep's, RF Explorer's or WSM's CSV),
    // read with a progress bar: channels on spectrum it found above its noise floor and 10 dB
    // are marked, and
    // Suggest and Clean Channels Only leave them out. Kept while the program runs.
    void ImportScan();
    // The preview of File > Import offers to add the rows to the plan's free channels
    // (`mayAdd`); a file dropped or given at the start replaces the plan.
    void ImportCsv(const QString& path, bool mayAdd = false);
    void PrintCard();

    // The Edit commands, each one step of the history.
    EditCommands& Edits() { return *m_edits; }

    // How the plan's frequencies are read: the region and licences the settings hold, followed
    // as they change (readingChanged).
    const Services::Reading& Reading() const override { return m_reading; }
    // The plan's checks, by that reading and the marks the settings ask for (intermodulation
    // checked or not, and how strictly), worked out again as the plan changes.
    const PlanChecker& Checker() const override { return *m_checker; }
    PlanChecker& Checker() { return *m_checker; }

    // A line for the log page, from the document and the parts that work on it.
    void Log(const QString& line) override { emit logged(line); }

signals:
    void logged(const QString& line);
    // The plan's frequencies are read another way: every channel means what it now says.
    void readingChanged();
    void statusChanged(const QString& text);

private:
    // The state its parts work on (DocumentState).
    PlanView* View() override { return m_view; }
    const SettingsStore& Settings() const override { return m_settings; }
    void Step(const char* command, const std::function<void()>& change) override;
    void PackAndLog() override;
    void ReplacedWith(const QString& what) override;
    void Status(const QString& text, bool fromHistory = false) override {
        m_historyStatusShown = fromHistory;
        emit statusChanged(text);
    }
    bool HistoryStatusShown() const override { return m_historyStatusShown; }

    void ReadCompanion(const QString& filename, const FreqList::ReadResult& report);
    std::optional<PlanComparison::Side> ReadOtherPlan(const QString& path);
    void Remember(const QString& listFile);
    // The file chosen in a dialog that starts where its kind of file was last chosen; that
    // folder becomes the one of the chosen file.
    using RequestIn =
        std::function<FileDialogRequest(const QString& current, const QString& lastFolder)>;
    using Folder = const Setting<QString>&;
    std::optional<QString> ChooseIn(Folder lastFolder, const RequestIn& request);

    SettingsStore& m_settings;
    Asks* m_asks = nullptr;
    PlanView* m_view = nullptr;
    PlanOrigin m_origin; // taken back with the steps that change it
    ChannelTable* m_table;
    TableHistory* m_history;
    PlanChecker* m_checker;
    std::unique_ptr<EditCommands> m_edits;
    Services::Reading m_reading;
    bool m_historyStatusShown = false; // the status line says what Undo or Redo did
};
