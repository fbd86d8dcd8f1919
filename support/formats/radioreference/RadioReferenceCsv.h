#pragma once

// The CSV users download from RadioReference's frequency database (a county's or a state's
// conventional frequencies, "ctid_..." or "stid_..."), read through the import's preview: a
// row a frequency, its header as RadioReference writes it
//
//   Frequency Output,Frequency Input,FCC Callsign,Agency/Category,Description,Alpha Tag,
//   PL Tone,Mode,Class Station Code,Tag
//
// (newer downloads split the tone into "PL Output Tone" and "PL Input Tone"), as the
// programs that import the downloads read it (the P25RX's RR import, RadioReference-to-SDRUno
// converters). A tone is "100.0 PL", "023 DPL" or "CSQ"; Mode FM, FMN, or a digital mode
// (P25, DMR, NXDN...) the plan cannot hold, left out with its reason.
//
// The directory lists other people's stations: a frequency is received only, its input not
// taken, but for an amateur repeater (Tag "Ham"), whose input a licensed radio amateur
// transmits on.

#include "plan/RowsToTake.h"
#include "platform/TextFile.h"

#include <QString>

namespace RadioReferenceCsv {

// Whether a file is RadioReference's: its header has "Frequency Output", "Alpha Tag" and
// "Mode".
bool IsRadioReferenceCsv(const QString& path);

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

} // namespace RadioReferenceCsv
