#pragma once

// What a channel holds besides its frequency: the name the user gives it, and where the user
// chooses other than the channel's service gives, the mode, the tone squelch and receive only,
// and whether a repeater's output is used with its input.
// Left unset, each follows the service (or, off any service, what a new memory has).

#include "plan/RadioMode.h"

#include <QList>
#include <QString>
#include <QStringList>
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

// The tone squelch's fields, each once: its key in the companion file ("rtone"), its column in
// CHIRP's CSV ("rToneFreq") and where ToneSquelch holds it. The companion file, the CHIRP import
// and export and equality all go by this table, in its order.
struct ToneField {
    const char* key;
    const char* column;
    QString ToneSquelch::*value;
};
const QList<ToneField>& ToneFields();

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
    // Lines of the list file's companion that were for this channel but were not applied when
    // it was read (their frequency is no longer the channel's, a setting could not be read),
    // as they stood: kept, written back at Save, until the user takes them back or lets them go.
    QStringList kept;

    static constexpr int NameLength = 16;

    bool IsEmpty() const { return *this == ChannelDetails(); }
    bool operator==(const ChannelDetails& other) const;
    bool operator!=(const ChannelDetails& other) const { return !(*this == other); }
};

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

// A name as the user typed it, held: control characters removed, cut to NameLength.
QString HeldName(const QString& typed);

} // namespace Details
