#pragma once

// The companion of a list file: what the list file cannot hold of its channels (a name, the
// mode, the tone squelch, receive only), kept beside it in "<list file>.channels" so that the
// list file keeps exactly its bytes for the radio's own programming. UTF-8 text a person can
// read, one line per channel that has something to keep, each naming the channel and the
// frequency it belongs to, fields apart by tabs:
//
//   # Quarn Radio Channel: names and settings of the channels of plan.cfg
//   L1<TAB>462.5625<TAB>name=Front desk<TAB>mode=NFM<TAB>tone=TSQL<TAB>ctone=100.0
//
// Keys: name, mode (FM, NFM, AM), tone (CHIRP's tone mode) with rtone and ctone (CTCSS tones
// in Hz), dtcs, rxdtcs, polarity and cross (as CHIRP names them), receive=only, pair=input
// for a repeater's output used through its input, and repeater=here where it stands at the
// site. After the channels, the site's other transmitters, a line each: "site", the group,
// the frequency in MHz and the name, tabs apart:
//
//   site<TAB>Security<TAB>462.600000<TAB>Security 3

#include "plan/ChannelDetails.h"
#include "plan/Site.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace CompanionFile {

// "plan.cfg.channels" beside "plan.cfg".
QString PathFor(const QString& listFile);

// The companion's bytes for the details of the channels whose entry is a valid frequency and
// that hold something: a heading of the program's own, then a line for each, then a line for
// each carrier of the site, then the lines kept from an earlier read (each channel's under its
// label of now, then `unplaced`, which name no channel); nothing when there is nothing to keep.
// Kept lines that would make the file larger than Read reads are left out; `leftOut` says how
// many.
std::optional<QByteArray> TextOf(const QString& listFile, const QStringList& entries,
                                 const QList<ChannelDetails>& details,
                                 const QStringList& unplaced = {}, qsizetype* leftOut = nullptr,
                                 const Site& site = {});

// What stands where a list file's companion goes, as a save must treat it.
enum class Standing {
    Missing,  // nothing
    Own,      // a companion with the program's heading, that Read reads
    Refused,  // one that Read refuses whole (too large, not UTF-8 text): never to be lost
    Foreign,  // a file the program did not write (no heading of its own)
    NotAFile, // a folder, a pipe, a device
};
Standing StandingOf(const QString& listFile);

struct ReadResult {
    QList<ChannelDetails> details; // 27, empty where nothing applies
    QStringList log;               // lines refused or not applied, and why: the first few of each
                                   // reason, then how many more
    QStringList unplaced;          // lines not applied that name no channel, kept as they were
    Site site;                     // the other transmitters where the plan is used
    bool found = false;            // there is a companion file
    bool refused = false;          // ... and it was refused whole
};

// The details the companion of `listFile` gives the channels whose entries (as read from the
// list file) are the frequencies its lines name. A missing companion gives nothing. One too
// large (past the settings file's limit), or whose bytes are not UTF-8 text, is refused whole;
// lines end in LF, CR LF or a CR alone;
// a line that cannot be read, or whose frequency is no longer its channel's entry (the list
// file was edited elsewhere), is not applied but kept (in its channel's `kept`, or `unplaced`),
// for Save to write back. The log says why. Raises nothing.
ReadResult Read(const QString& listFile, const QStringList& entries);

// A channel's details as the fields of its line, tab apart ("name=Front desk<TAB>mode=NFM"), for
// another file to keep them in (the copy of an unsaved plan); empty for none.
QString DetailsText(const ChannelDetails& details);
// Those fields read back; nothing when they cannot be read.
std::optional<ChannelDetails> DetailsOfText(const QString& text);

} // namespace CompanionFile
