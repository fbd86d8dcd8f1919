#pragma once

// The CSV of CHIRP, the channel editor for hundreds of radio models: the table written as one
// simplex memory per channel, and a CHIRP export read back into channels.

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/CsvText.h"
#include "plan/RowsToTake.h"
#include "plan/Services.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ChirpCsv {

// CHIRP's current columns, in its order.
extern const QStringList Columns;

// The column a field of the channel's table (ChannelFields) goes in, one of Columns; empty
// where CHIRP has none of its own for it.
QString ColumnOf(const ChannelField& field);
// What a new memory of CHIRP's holds in that field's column.
QString NewMemoryOf(const ChannelField& field);

// What an export left out: the channel and why.
struct Skipped {
    int channel;
    QString text;
    QString reason;
};

// A channel as the export writes it: its number, its entry and the memory's fields, in the
// order of Columns.
struct Exported {
    int channel;
    QString text;
    QStringList fields;
    QString Field(const char* column) const; // by its column's name
};

// Writes every entry holding a valid frequency as a CHIRP memory (Location the channel,
// simplex without a tone, CHIRP's own values for a new memory in the other columns); replaces
// the file atomically. Each entry is taken as the list file keeps it, at four decimals. An
// entry that is a service's channel is written as its rule has it: its exact frequency, its
// name ("PMR 3"), its mode, the step of its raster, Duplex "off" where a radio must not
// transmit (receive only, data only), and a repeater's channel (its output or its input) as
// the pair, the output's frequency with Duplex and Offset; any other is named by its bank
// label, with the largest step CHIRP knows that reaches it (a value within 50 Hz of the
// 6.25 kHz raster is that raster's point). An entry no such step reaches is left out, as
// CHIRP could not read it. Returns how many channels were written; with none, no file is
// written (CHIRP refuses a file without a memory).
//
// What a channel holds besides comes first: the user's name (else the service's, else the bank
// label), mode and tone squelch (else the service's), and receive only as Duplex "off".
int Write(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, const QString& path, QList<Skipped>* skipped = nullptr);
// The memories Write writes, and what it leaves out: for another CSV dialect to write them in
// its own terms.
QList<Exported> Memories(const QStringList& entries, const QList<ChannelDetails>& details,
                         const Services::Reading& reading, QList<Skipped>* skipped);

// A frequency in megahertz as CHIRP writes it, six decimals: "446.006250".
QString Frequency(qint64 hertz);
// A tuning step in kHz as CHIRP names it: "6.25", "12.50", "25.00".
QString Step(int stepHertz);

// Whether a file is a CHIRP CSV: its first line that is not blank nor a comment, within its
// first 64 KiB, is a header with Location and Frequency columns. False for a file that cannot
// be read.
bool IsChirpCsv(const QString& path);

// Reads a CHIRP CSV file, UTF-8 as CHIRP writes it on every system: columns found by their
// header names, in any order, quoted or not; lines starting with "#" are comments; only
// Location and Frequency are required. Raises
// FileAccessError, or FormatError for a file that is not a CHIRP CSV or has a short row. The
// progress hears of each block read and may stop the reading. The rows' frequencies are read by
// the reading.
RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

// Another program's CSV read as CHIRP's: its header and each of its rows given in CHIRP's
// columns, then taken by CHIRP's rules, with the same preview and report.
class Translation {
public:
    virtual ~Translation() = default;
    // CHIRP's columns the rows will hold, in their order.
    virtual QStringList Header(const QStringList& fields) = 0;
    // The row in those columns; nothing for a row that holds no memory (an empty channel).
    virtual std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) = 0;
    // The same straight from a record's bytes, for a row simple enough to need no text made of
    // it (most rows), as the CSV record Row's fields would be: Translated, NoMemory, or NotSo
    // for a row that must go through Row. `record` holds no quote, and so no line break.
    enum class Quick { NotSo, NoMemory, Translated };
    virtual Quick QuickRow(QByteArrayView record, QByteArray& translated) {
        Q_UNUSED(record);
        Q_UNUSED(translated);
        return Quick::NotSo;
    }
    // Why the row Row gave last cannot be taken, whatever CHIRP's rules make of it (a digital
    // channel, a value the dialect's own rules refuse); empty where it is CHIRP's rules' to
    // say. The preview lists it with that reason.
    virtual QString Refusal() const { return QString(); }
    // A record's fields: CSV's, cut at its commas, unless the dialect cuts them elsewhere.
    virtual QStringList Split(const QString& record) const { return CsvText::Fields(record); }
};
// A column a translation may give after CHIRP's: what its row holds that a channel of the plan
// has no room for (Anytone's busy lock), told among what the row's channel drops.
inline constexpr char DroppedColumn[] = "(dropped)";
RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress, Translation& translation);

} // namespace ChirpCsv
