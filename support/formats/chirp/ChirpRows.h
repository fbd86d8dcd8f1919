#pragma once

// CHIRP's rules for one memory row of its CSV, with the reasons a row is refused: its
// frequency, Location and duplex as CHIRP takes them, and what a row holds that no channel of
// the plan can.

#include "plan/ChannelDetails.h"
#include "plan/Services.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace ChirpCsv::Rows {

// What an import keeps of a row's texts, and so logs: a field of a megabyte made log lines of a
// megabyte, a thousand of them, and the window froze laying them out.
constexpr qsizetype kKeptChars = 80;
QString Kept(const QString& text);

// What a memory row is to the import: taken, or why not.
enum class RowKind {
    Valid,
    FrequencyNotANumber,
    FrequencyMissing,
    FrequencyOutsideRange,
    FrequencyTooPrecise,
    LocationNotANumber,
    UnknownDuplex,
    Duplex,
    ExtraFields,
    Refused, // by another program's dialect, for its own reason (a digital channel)
};

// CHIRP keeps a frequency in whole hertz and takes it as plain decimal MHz with at most six
// decimals; it refuses any other text, and so does the import. The number is told from its
// text where it can be, and converted only at an edge of the range.
RowKind CheckFrequency(std::string_view text);
// A Location is the memory's number in CHIRP: plain decimal digits, within what it counts.
std::optional<qint32> CheckLocation(std::string_view text);
// The duplex values CHIRP knows; a row with another one (a number, where a decimal comma has
// moved the fields along) is one CHIRP refuses.
bool IsKnownDuplex(const QString& duplex);

// A text without the spaces CHIRP takes off its ends: what QString::trimmed takes off, in ASCII.
inline std::string_view TrimmedView(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}
QString Latin1(std::string_view text);
QString KeptLatin1(std::string_view text);

// What the import reads of every memory row.
struct RowRead {
    qint64 line = 0;
    qint32 location = 0; // the order of the rows
    QString duplex;
    // Of a row with a Duplex that is a service's channel exactly as the export writes it: the
    // frequency of the channel it is taken as, a plain decimal.
    QString serviceEntry;
    qsizetype fieldCount = 0;
    RowKind kind = RowKind::FrequencyMissing;
    QString refusal;       // a Refused row's reason
    qint64 entryHertz = 0; // of a row that can be taken: its channel's, as the list file keeps it
};

// A row kept whole, as one listed or one that may be taken: with its name, and what a channel
// of it holds and what it cannot.
struct MemoryRow : RowRead {
    QString locationText;
    QString frequency;
    QString name;
    ChannelDetails details;
    QStringList dropped;
};

// Why a row cannot be taken, with its own texts.
QString LeftOutReason(const MemoryRow& row);
// The reason a row cannot be taken, as the report groups rows: without the row's own texts.
QString GroupReason(const RowRead& row);
// The order rows are taken in: Location, then file order.
bool TakenBefore(const RowRead& a, const RowRead& b);

// The service channel a row with a Duplex is, when the row is that channel exactly as the
// export writes it: a channel where a radio must not transmit with Duplex "off", or a
// repeater's (or a coast station's) pair with its Duplex and Offset. Its frequency as a plain
// decimal: the entry the row is taken as (a GMRS repeater's pair is its input, 15R).
std::optional<QString> ServiceEntryOf(const QString& frequency, const QString& duplex,
                                      const QString& offset, const Services::Reading& reading);

// What a row with a Duplex is: taken as a service channel the export writes so, with Duplex
// "off" as a channel kept receive only, or off any service as the user's own repeater or split;
// a row that would make a service's channel transmit elsewhere than its rule says is left out.
void ClassifyDuplex(RowRead& row, std::string_view frequency, const QString& duplex,
                    const QString& offset, const Services::Reading& reading);

// The service channels at a row's frequency (valid, so a plain decimal number), as the plan
// keeps it.
QList<Services::Channel> ServicesAt(const QString& frequency, const Services::Reading& reading);
// What a channel of the plan keeps of a memory's columns (its name, mode, tone squelch and
// receive only), and what it cannot hold. The mode of the service channel the frequency is,
// and its pair, come back with the channel on export, so they are neither kept nor lost.
struct Held {
    ChannelDetails details;
    QStringList dropped; // "mode DIG", "power High", ...
};
Held HeldOf(const QHash<QString, int>& column, const QStringList& fields,
            const QList<Services::Channel>& services, const QString& duplex,
            const Services::Reading& reading);

} // namespace ChirpCsv::Rows
