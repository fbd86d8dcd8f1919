#pragma once

// The plan's exports, one row each: what the dialog asks for, the folder it starts in and the
// writer. A new format is its writer, a row here (which may start in a folder another format
// keeps), a command row that runs it (PlanDocument::Export), its test and its words in the
// user guide.

#include "document/FileRequests.h"
#include "settings/DialogFolders.h"

#include <QString>
#include <QStringList>
#include <optional>

class ChannelTable;

namespace Exports {

// What an export wrote: the status line's text, and each entry it left out, with why.
struct Written {
    QString status;
    QStringList leftOut;
};

struct Format {
    const char* title;                             // the box that names what was left out
    ExportFileType file;                           // what its dialog asks for
    std::optional<QString> DialogFolders::*folder; // where its dialog starts
    // Writes `table`, whose plan is called `planTitle`, to `path`.
    Written (*write)(const ChannelTable& table, const QString& planTitle, const QString& path);
};

const Format& ChirpCsv();
const Format& ChannelCard();

} // namespace Exports
