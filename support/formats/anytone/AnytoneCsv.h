#pragma once

// The channel CSV of Anytone's programming software (the D878UV and D578UV CPS: File > Export,
// "Channel.CSV"), both ways. Its columns and values are those the CPS writes (AT-D878UVII CPS
// 3.05: 55 columns, every field quoted; older versions write fewer, "TX Prohibit" for "PTT
// Prohibit"), as the projects that read and write the file document them (dzcb's Anytone
// output, anytone-cps, the cps.h of AT-D878UVII converters):
//
//   "No.","Channel Name","Receive Frequency","Transmit Frequency","Channel Type",
//   "Transmit Power","Band Width","CTCSS/DCS Decode","CTCSS/DCS Encode",...
//   "1","FRS 1","462.56250","462.56250","A-Analog","Low","12.5K","Off","Off",...
//
// Channel Type A-Analog, D-Digital, "A+D TX A" or "D+A TX D"; Band Width 12.5K or 25K; a tone
// Off, "88.5", "D023N" or "D023I"; PTT Prohibit On for a channel the radio must not transmit
// on. The plan holds the analog channels: a digital one, or one that transmits digital, is left
// out of an import with its reason; talk groups, zones and scan lists are files of their own.

#include "formats/FileKind.h"
#include "plan/RowsToTake.h"
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

namespace AnytoneCsv {

// The columns the export writes, in their order (the D878UVII CPS 3.05's).
extern const QStringList Columns;

// Whether a file is Anytone's channel CSV: its header has "Channel Name", "Receive Frequency"
// and "Channel Type".
bool IsAnytoneCsv(const QString& path);

// Reads it through the import's preview and CHIRP's rules for a memory. Raises
// FileAccessError, or FormatError for a file that is not one.
RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

// Writes the channels CHIRP's export writes, in Anytone's columns and values: a channel
// received only with PTT Prohibit On, never transmitting. Left out: AM (Anytone transmits FM
// or digital), a tone mode it has no columns for, a frequency finer than 10 Hz. Written without
// its power (Anytone names its own levels, Low to Turbo: Low is written) and its scanning
// (scan lists are a file of their own).
FileKind::Written Write(const QStringList& entries, const QList<ChannelDetails>& details,
                        const Services::Reading& reading, const QString& path);

} // namespace AnytoneCsv
