#pragma once

// A plan on disk: its list file and the list file's companion (CompanionFile), saved as one
// and read as one. A companion the program did not write, or one it refused to read, is never
// replaced or removed: when the plan has names and settings to keep, it is first kept aside
// under a name of its own beside it ("plan.cfg.channels.kept"), and put back if the save fails.

#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/FreqList.h"
#include "plan/ChannelDetails.h"
#include "platform/FilesSavedTogether.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PlanFiles {

struct Saved {
    QList<int> rounded; // channels written rounded to the list file's four decimals
    QString keptAside;  // where a companion that was not the program's to replace went, if one did
    qsizetype keptLinesLeftOut = 0; // kept lines of the companion it had no more room for
};

// Where a companion that is in the way of a save is kept: the first free name.
QString AsideName(const QString& listFile);

// Whether a save of this plan would move a file the program did not write out of the way: the
// plan has names, settings or kept lines (`unplaced` too, as Save takes them) to write, and a
// file of the user's holds the companion's name.
bool MovesAForeignFile(const QString& listFile, const QStringList& entries,
                       const QList<ChannelDetails>& details, const QStringList& unplaced = {},
                       const Site& site = {});

// Writes the list file and its companion as one (or removes the program's own companion when no
// channel has anything to keep and the site is empty). Raises FileAccessError; both files are
// then as they were. `unplaced`: the companion's lines that name no channel, kept from its last
// read; `site`: the other transmitters where the plan is used, which the companion keeps.
Saved Save(const QString& listFile, const QStringList& entries,
           const QList<ChannelDetails>& details, const QStringList& unplaced = {},
           const Site& site = {}, FilesSavedTogether::StepHook hook = {});

// Undoes or finishes a save of this plan that ended half way, before the plan is read or saved
// again; answers what it did, for the log.
QStringList Recover(const QString& listFile);

// What a read of the companion gives the channels: those the list file set get what the
// companion keeps for them, and nothing else; the others keep their details, and take the
// companion's kept lines for them. `current`: the details before the read.
QList<ChannelDetails> DetailsRead(const QList<ChannelDetails>& current,
                                  const CompanionFile::ReadResult& companion,
                                  const FreqList::ReadResult& list);

// A plan as its two files hold it, read as one (a save that ended half way mended first): the
// list file's entries, the channels it leaves out empty, with what the companion keeps for
// them. Raises FileAccessError, or FormatError for a line whose frequency does not convert.
struct Read {
    QStringList entries; // 27
    QList<ChannelDetails> details;
    QStringList log; // what the reading did and refused, for the log or standard error
    FreqList::ReadResult list;
    CompanionFile::ReadResult companion;
};
Read ReadPlan(const QString& listFile);

} // namespace PlanFiles
