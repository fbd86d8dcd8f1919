#pragma once

// The CSV of RT Systems' programming software, which writes it for many radio models: the plan
// written with RT Systems' column names and values, and such a file read back through CHIRP's
// rules for a memory. The dialect is as CHIRP reads it (RTCSVRadio in
// chirp/drivers/generic_csv.py, and the RT Systems files of its tests, tests/unit/rtcsv_*.csv):
// one row a channel, frequencies in MHz, an offset as "600 kHz" or "5.00000 MHz", Offset
// Direction Simplex, Plus, Minus or Split (Split: the Transmit Frequency is the transmit
// frequency), Tone Mode None, Tone, T Sql or DCS with one tone in "CTCSS" ("100.0 Hz") and one
// code in "DCS", narrow FM as FM with Half Dev On, Skip Off, Skip or P Scan, Mask On for an
// empty channel.

#include "formats/chirp/ChirpCsv.h"
#include "plan/ChannelDetails.h"
#include "plan/RowsToTake.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace RtSystemsCsv {

// The columns the export writes, in its order.
extern const QStringList Columns;

// What an export left out: the channels it could not write, and what it wrote a channel
// without (a power, which RT Systems names by the radio's levels, not in watts).
struct LeftOut {
    QList<ChirpCsv::Skipped> channels;
    QList<ChirpCsv::Skipped> settings;
    // Written as RT Systems writes them, yet CHIRP's own reader of the dialect drops them: it
    // refuses a DCS row and reads Half Dev On as a mode no memory takes (in its newer
    // versions too).
    QList<ChirpCsv::Skipped> chirpCannotRead;
};

// Writes the channels CHIRP's export writes, each as that export has it (frequency, where it
// transmits, name, mode, tone, step, skip and comment), in RT Systems' terms, every cell filled
// as RT Systems fills it; replaces the file atomically. Nothing in the dialect keeps a radio
// from transmitting, so a channel received only is left out, as is one whose mode or tone
// squelch the dialect has no value for. Returns how many channels were written; with none, no
// file is written.
int Write(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, const QString& path, LeftOut* leftOut = nullptr);

// Whether a file is an RT Systems CSV: its first line that is not blank, within its first
// 64 KiB, is a header with a "Receive Frequency" column, as CHIRP tells one.
bool IsRtSystemsCsv(const QString& path);

// Reads an RT Systems CSV as CHIRP's CSV is read, with the same report and the same rules for
// a memory. A file without a "Channel Number" column (RT Systems leaves the first header cell
// empty) numbers its rows in their order. Raises FileAccessError, or FormatError for a file
// that is not one or has a short row.
RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

} // namespace RtSystemsCsv
