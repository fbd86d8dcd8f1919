#pragma once

// What the plan document asks of the person who uses it, with no widget in sight: which file,
// yes or no, which rows of an import, which channels of a comparison, a channel's settings, a
// message to read, the progress of a long read and the printing of the card. The window gives the
// document the real dialogs (dialogs/Prompts); a test gives it scripted answers.

#include "document/FileRequests.h"
#include "plan/ChannelDetails.h"
#include "plan/Intermod.h"
#include "plan/PlanComparison.h"
#include "plan/RowsToTake.h"
#include "plan/Site.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ChannelTable;

// What the channel settings dialog shows of the channel besides its details.
struct ChannelDialogRequest {
    QString channel;        // "CH 05, L5"
    QString entry;          // "462.5625"
    QString service;        // "FRS/GMRS 1", empty for none
    QString serviceMode;    // the mode the channel has without a choice: "NFM"
    bool mustNotTransmit{}; // the service's rule forbids transmitting here
    QString pairInput;      // for a repeater's or a coast station's output: its input in MHz
    // Off any service the user says where the channel transmits (a duplex and its offset); on
    // a service's channel its rule does.
    bool ownDuplex{};
    ChannelDetails details;
    // For several channels: how many, and the fields (their keys) whose values differ between
    // them, shown as mixed; `details` are the first channel's.
    int count = 1;
    QStringList mixed;
};

// What Channel Settings for several channels sets: the fields the user left mixed stay as
// each channel has them, the others take the value of `details`.
struct ChannelsEdit {
    ChannelDetails details;
    QStringList leftAlone; // the keys of the fields left mixed
};

// The rows of an import the user takes (indexes in its rows), and whether they go to the
// plan's free channels rather than replace it.
struct RowsChosen {
    QList<int> rows;
    bool adding = false;
};

// A comparison of the plan with another file's plan, as it is shown: the file, what each side
// is called, and each channel that differs.
struct ComparisonShown {
    QString path;
    QString ours;   // "This plan (club.cfg)"
    QString theirs; // "family.cfg"
    QList<PlanComparison::Channel> channels;
};

// A frequency "Suggest a Clean Frequency" offers: a service's channel, what it is called, and
// what it would add to the plan's intermodulation.
struct Suggestion {
    Intermod::Choice choice;
    QString label; // "PMR446 3"
    Intermod::Tally added;
};
// What it offers for one channel: each service's channels, ranked cleanest first.
struct CleanFrequencyRequest {
    QString channel;      // "CH 05, L5"
    QStringList services; // "PMR446 (Europe, licence-free)"
    std::function<QList<Suggestion>(int service)> rank;
};

// Watches one long read while it runs: what the reader tells after each block goes to it, and
// it answers false once the user cancelled.
class ReadWatch {
public:
    virtual ~ReadWatch() = default;
    virtual TextFileReader::Progress Reporter() = 0;
};

class Asks {
public:
    virtual ~Asks() = default;

    // The chosen file's full path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFile(const FileDialogRequest& request) = 0;
    // A question before something is lost: true when the user answers Yes.
    virtual bool Confirm(const QString& question) = 0;
    // A question whose Yes keeps something of the user's (a plan kept when the program was
    // ended): true when the user answers Yes.
    virtual bool OfferBack(const QString& question) = 0;
    // The rows the user takes from the file at `path`, in a dialog titled `title`; nothing
    // when the user cancels. With `adding`, where the rows would go in the plan's free
    // channels, the user may choose that over replacing the plan.
    virtual std::optional<RowsChosen> ChooseRowsToTake(const QString& title, const QString& path,
                                                       const RowsToTake& offered,
                                                       const std::optional<ImportInto>& adding) = 0;
    // The channels whose frequency and settings the user takes from the other side of a
    // comparison; nothing, or none, when the user only looks. The user may print the
    // comparison and export it from there.
    virtual std::optional<QList<int>> ChooseChannelsToTake(const ComparisonShown& shown) = 0;
    // The frequency the user puts in the channel, or nothing when the user cancels.
    virtual std::optional<Suggestion>
    ChooseCleanFrequency(const CleanFrequencyRequest& request) = 0;
    // A channel's settings as the user chose them, or nothing when the user cancels.
    virtual std::optional<ChannelDetails> EditChannel(const ChannelDialogRequest& request) = 0;
    // The same for several channels at once: nothing when the user cancels.
    virtual std::optional<ChannelsEdit> EditChannels(const ChannelDialogRequest& request) = 0;
    // The site's other transmitters as the user edits them, or nothing when the user cancels.
    virtual std::optional<Site> EditSite(const Site& site, Services::Region region) = 0;
    // The level (dBm) above which a scan's spectrum is occupied, `proposed` shown first; the
    // scan's noise floor is told. Nothing when the user cancels.
    struct ThresholdRequest {
        QString scan;
        double noiseFloor;
        double proposed;
    };
    virtual std::optional<double> ChooseThreshold(const ThresholdRequest& request) = 0;
    // A message the user reads and closes; its text can be selected and copied.
    virtual void Inform(const QString& title, const QString& text) = 0;
    // The watch of a read of `path`, which shows its progress once it runs past a short while;
    // `status` puts a text on the status line (that input waits, that the read failed).
    using StatusLine = std::function<void(const QString& text)>;
    virtual std::unique_ptr<ReadWatch> WatchRead(const QString& path, StatusLine status) = 0;
    // Prints the channel card of the table, titled `title` and read by `reading`, as the user
    // sets the printer up.
    enum class Printed { Done, NoPrinter, Cancelled };
    virtual Printed PrintCard(const ChannelTable& table, const QString& title,
                              const Services::Reading& reading) = 0;
};
