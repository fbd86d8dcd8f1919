#pragma once

// The channel CSV of OpenGD77's programming software ("Channels.csv" of Extras > CSV > Export),
// both ways, as its source writes and reads it (OpenGD77 CPS, DMR/CSVEML.cs: SaveChannelsCSV,
// OpenChannelsCSV):
//
//   Channel Number,Channel Name,Channel Type,Rx Frequency,Tx Frequency,Bandwidth (kHz),
//   Colour Code,Timeslot,Contact,TG List,DMR ID,TS1_TA_Tx,TS2_TA_Tx ID,RX Tone,TX Tone,
//   Squelch,Power,Rx Only,Zone Skip,All Skip,TOT,VOX,No Beep,No Eco,APRS,Latitude,Longitude,
//   Use Location
//
// an analog channel "Analogue" with its Bandwidth 12.5 or 25, tones "None", "88.5", "D023N" or
// "D023I", Power "Master" (the radio's setting) or P1 to P9, Rx Only and All Skip Yes or No,
// TOT in seconds. Where the decimal point is a comma the CPS separates the fields with ";" and
// writes "145,60000"; it puts a tab before a number. Digital channels, talk group lists and
// zones are left out of an import with their reason.

#include "formats/FileKind.h"
#include "plan/RowsToTake.h"
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

namespace OpenGd77Csv {

extern const QStringList Columns;

// Whether a file is OpenGD77's channel CSV: its header starts "Channel Number" and has
// "Rx Frequency" and "Channel Type", separated by commas or semicolons.
bool IsOpenGd77Csv(const QString& path);

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress = nullptr);

// Writes the channels CHIRP's export writes, "," separated, "." decimals (the CPS reads them in
// every locale): a channel received only with Rx Only Yes, one CHIRP skips with All Skip Yes.
// Left out: AM, a reverse tone squelch, a frequency finer than 10 Hz. Written without its power
// (Master, the radio's own setting, is written).
FileKind::Written Write(const QStringList& entries, const QList<ChannelDetails>& details,
                        const Services::Reading& reading, const QString& path);

} // namespace OpenGd77Csv
