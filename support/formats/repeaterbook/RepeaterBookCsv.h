#pragma once

// The CSV users download from RepeaterBook ("All Columns"), read through the import's preview:
// a row a repeater, as RepeaterBook writes its header
//
//   Callsign,"Frequency (MHz)","Input Frequency (MHz)","Offset (MHz)",Tone,City,County,State,
//   Country,Landmark,Latitude,Longitude,ARES,RACES,SKYWARN,CANWARN,"AllStar Node",
//   "EchoLink Node","IRLP Node","WIRES-X Node",WIRES-X,"FM (analog)",ATV,DMR,
//   "DMR Color Code","D-STAR Node","D-STAR Service",NXDN,"NXDN RAN",P25,"P25 NAC",TETRA,
//   "System Fusion",M17,"Wide Area","PL Tone","TSQ Tone"
//
// (the header of the download, kept verbatim by the repeaterbook Python library's tests):
// its output the channel's frequency, its input where the radio transmits, the PL tone sent
// and the TSQ tone expected ("CSQ" for none), the call sign as the name and the place as the
// comment. A repeater without FM (analog) is left out with its reason; the rows stay in the
// file's order (a download near a place comes nearest first), which the preview takes them in.

#include "plan/RowsToTake.h"
#include "platform/TextFile.h"

#include <QString>

namespace RepeaterBookCsv {

// Whether a file is RepeaterBook's: its header has "Callsign", "Frequency (MHz)" and
// "Input Frequency (MHz)".
bool IsRepeaterBookCsv(const QString& path);

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

} // namespace RepeaterBookCsv
