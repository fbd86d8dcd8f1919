#pragma once

// What a channel holds besides its frequency: the name the user gives it, and where the user
// chooses other than the channel's service gives, the mode, the tone squelch and receive only,
// and whether a repeater's output is used with its input; the power, scanning and comment a
// radio's memory keeps.
// Left unset, each follows the service (or, off any service, what a new memory has).

#include "plan/RadioMode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The tone squelch as CHIRP's columns express it: its mode ("Tone", "TSQL", "DTCS", "DTCS-R",
// "TSQL-R", "Cross"), the CTCSS tones in Hz sent and expected, the DCS codes and their
// polarity, and for "Cross" how the two sides combine.
struct ToneSquelch {
    QString mode;
    QString rToneFreq = QStringLiteral("88.5");
    QString cToneFreq = QStringLiteral("88.5");
    QString dtcsCode = QStringLiteral("023");
    QString dtcsPolarity = QStringLiteral("NN");
    QString rxDtcsCode = QStringLiteral("023");
    QString crossMode = QStringLiteral("Tone->Tone");

    bool operator==(const ToneSquelch& other) const;
    bool operator!=(const ToneSquelch& other) const { return !(*this == other); }
    // "TSQL 100.0 Hz", "DTCS 023 NN": what a person reads of it.
    QString Text() const;
};

struct ChannelDetails {
    // A user chooses FM, NFM or AM for a channel.
    using Mode = RadioMode;

    QString name; // the user's, at most NameLength characters; empty: none
    std::optional<Mode> mode;
    std::optional<ToneSquelch> squelch; // nothing: no tone
    bool receiveOnly = false;
    // The user chose the service's pair for a repeater's or a coast station's output: a radio
    // receives there and transmits on the input. Without the choice, an output alone is only
    // received, as nothing in the plan says the radio may transmit elsewhere.
    bool pairChosen = false;
    // The channel's repeater stands at this site: the plan's coordination counts it transmitting
    // on the output and receiving on the input, besides the handhelds on the input.
    bool repeaterHere = false;
    // Off any service, the user's own repeater or split, as CHIRP's Duplex and Offset columns
    // hold it: "+" or "-" with `offset` the distance of the transmit frequency, or "split" with
    // `offset` the transmit frequency itself, in MHz with six decimals ("0.600000"). Empty:
    // simplex. On a service's channel the service's rule decides where a radio transmits.
    QString duplex;
    QString offset;
    // CHIRP's Power column, as written: watts, with or without a "W" ("5.0W", "50"); empty:
    // none given.
    QString power;
    // CHIRP's Skip column: "S" not scanned, "P" a priority channel; empty: scanned.
    QString skip;
    QString comment; // one line, at most CommentLength characters; empty: none
    // Lines of the list file's companion that were for this channel but were not applied when
    // it was read (their frequency is no longer the channel's, a setting could not be read),
    // as they stood: kept, written back at Save, until the user takes them back or lets them go.
    QStringList kept;

    static constexpr int NameLength = 16;
    static constexpr int CommentLength = 64;
    static constexpr int PowerLength = 16;

    bool IsEmpty() const { return *this == ChannelDetails(); }
    bool operator==(const ChannelDetails& other) const;
    bool operator!=(const ChannelDetails& other) const { return !(*this == other); }
};

// One thing a channel holds besides its frequency, as every part of the program that keeps,
// carries or shows it sees it. The companion file (its keys, in this order), equality (and so
// undo), the Channel Settings dialog and the tests go by this table, and each format says
// where a field goes in it (CHIRP's columns: ChirpCsv::ColumnOf): a field added here is kept,
// compared, imported, exported and edited without a word elsewhere.
struct ChannelField {
    QString key; // in the companion file: "name"
    // One of the tone squelch's values, which are taken whole or not at all.
    bool toneSquelch = false;
    // What the channel starts from once the field is set, where unset is no choice of its own:
    // a tone squelch's tone or code before the user picks one.
    QString initial;
    // The value as text; empty where the channel leaves it to its service.
    std::function<QString(const ChannelDetails&)> text;
    // Why a text is no value the field can hold, or nothing.
    std::function<std::optional<QString>(const QString&)> check;
    // Puts a value in the details, checked or not.
    std::function<void(ChannelDetails&, const QString&)> assign;
    // Leaves the field unset, as a new channel has it.
    std::function<void(ChannelDetails&)> clear;
    // Takes the value from its text: nothing, or why it cannot be held (then nothing changes).
    std::optional<QString> Set(ChannelDetails& details, const QString& text) const;
    // The same, where an empty text leaves the field unset.
    std::optional<QString> SetOrClear(ChannelDetails& details, const QString& text) const;
    // Gives `to` the field as `from` has it, unset too.
    void Copy(const ChannelDetails& from, ChannelDetails& to) const;
    // What a text typed or imported becomes when held (a name cut to its length); unset: the
    // text as it is, or nothing.
    std::function<QString(const QString&)> held;
    // The import takes it by its own rule, not by the table: a tone squelch whole or not at
    // all, receive only from CHIRP's Duplex.
    bool importedApart = false;
    // Its row of the Channel Settings dialog; no label: a control of the dialog's own. A list
    // of choices, `unset` first ("%1" in it stands for what the service gives), or free text
    // of at most `length` characters.
    QString label;
    QString objectName;
    QStringList choices;
    QStringList choiceTexts; // what the dialog shows of each choice; empty: the choices
    QString unset;
    int length = 0;
    // The list's items as a person chooses among them: each value (empty for unset) and what is
    // shown of it, unset first where it has a text; `serviceGives` fills its "%1".
    struct Choice {
        QString value;
        QString text;
    };
    QList<Choice> Choices(const QString& serviceGives) const;
    // A value the field can hold other than unset: the tests set every field to it.
    QString sample;
};
const QList<ChannelField>& ChannelFields();
// The table's field of that key ("mode"), or nothing.
const ChannelField* ChannelFieldOf(const QString& key);

namespace Details {

// The details at `at` of a list, empty past its end.
inline ChannelDetails At(const QList<ChannelDetails>& details, qsizetype at) {
    return at >= 0 && at < details.size() ? details.at(at) : ChannelDetails();
}

// The mode a user may choose of that name: "FM", "NFM" or "AM".
std::optional<ChannelDetails::Mode> ModeOf(const QString& text);

// Why a value cannot be held, or nothing when it can. A name: at most 16 characters of any
// script, none of them a control character (a tab or a line break would break the file's
// lines).
std::optional<QString> CheckName(const QString& name);
// CHIRP's tone modes, CTCSS tones (50 standard tones), DCS codes (three octal digits),
// polarities and cross modes.
const QStringList& ToneModes();
const QStringList& CtcssTones();
const QStringList& DcsCodes();
const QStringList& Polarities();
const QStringList& CrossModes();
std::optional<QString> CheckSquelch(const ToneSquelch& squelch);
// Why the details cannot be held (the first field the table refuses), or nothing.
std::optional<QString> Check(const ChannelDetails& details);

// A line of text as it can be held in `length` characters: control characters (tabs, line
// breaks) removed, cut to its length, never in half a character.
QString HeldLine(const QString& text, int length);
// A name as the user typed it, held: control characters removed, cut to NameLength.
QString HeldName(const QString& typed);
// The duplex values a user may choose: "+", "-" and "split".
const QStringList& Duplexes();
// Hertz of a frequency or an offset in MHz as CHIRP writes it (plain decimal, at most six
// decimals), or nothing.
std::optional<qint64> HertzOf(const QString& megahertz);
// Hertz as CHIRP writes MHz: "0.600000".
QString MegahertzText(qint64 hertz);
// Why a line of text cannot be held as a field of at most `length` characters, or nothing;
// `what` names the field as the reason begins ("the name").
std::optional<QString> CheckLine(const QString& what, const QString& text, int length);
// A power CHIRP reads: watts, a number with or without a "W" (chirp_common.parse_power).
std::optional<QString> CheckPower(const QString& power);

} // namespace Details
