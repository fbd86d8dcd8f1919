#pragma once

// The plan's exports, one row each: the File menu's command, what the dialog asks for, the
// folder it starts in and the writer. A plan format of the registry (FileKind::Formats) is
// exported by a row that names it, which takes its file type and writer from there; the
// channel card is a row of its own. The File menu and PlanDocument::Export take every row.

#include "document/FileRequests.h"
#include "plan/Services.h"
#include "settings/Setting.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ChannelTable;

namespace Exports {

// The folder each kind of file was last chosen in, so that its dialogs open there the next
// time; missing, the current list file's.
inline const Setting<QString> ChirpCsvFolder{"Folders", "ChirpCsv", QString()};
inline const Setting<QString> RtSystemsCsvFolder{"Folders", "RtSystemsCsv", QString()};
inline const Setting<QString> CpsCsvFolder{"Folders", "CpsCsv", QString()};
inline const Setting<QString> ChannelCardFolder{"Folders", "ChannelCard", QString()};
inline const Setting<QString> SiteListFolder{"Folders", "SiteList", QString()};

// What an export wrote: the status line's text, and each entry it left out, with why.
struct Written {
    QString status;
    QStringList leftOut;
};

struct Format {
    // Its command in the File menu: the action's name, its caption and keys, and the command
    // it follows there (null: at the end of the File commands).
    const char* name;
    const char* caption;
    QList<QKeySequence> keys;
    const char* after;
    QString title;                  // the box that names what was left out
    ExportFileType file;            // what its dialog asks for
    const Setting<QString>* folder; // where its dialog starts
    // Writes `table`, whose plan is called `planTitle` and read by `reading`, to `path`.
    std::function<Written(const ChannelTable& table, const QString& planTitle,
                          const Services::Reading& reading, const QString& path)>
        write;
};

// Every export, in the order their commands are added to the File menu.
const QList<Format>& All();
const Format& ChirpCsv();
const Format& RtSystemsCsv();
const Format& AnytoneCsv();
const Format& OpenGd77Csv();
const Format& ChannelCard();
const Format& SiteFrequencies();
const Format& SiteWsmCsv();

} // namespace Exports
