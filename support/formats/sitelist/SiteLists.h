#pragma once

// The frequencies of a site as coordination tools exchange them, both ways:
//
// - a frequency list, a frequency in MHz and its name a line ("462.562500 FRS 1"), as
//   Wireless Workbench imports frequencies ("a .txt or .csv file with frequencies separated
//   by either a space, tab, new line, or semicolon", Shure's WWB6 help, Inclusion Groups), and
//   as the site's own text reads them;
// - WSM's ";"-separated CSV in kHz, the layout of Sennheiser's Wireless Systems Manager's
//   exports ("Frequency;..." and "450000;..."): "Frequency [kHz];Name", then "462562.5;FRS 1".
//
// Read back, either is a group of carriers of the site.

#include "plan/Site.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace SiteLists {

enum class Kind { FrequencyList, WsmCsv };

// A frequency of the site and its name, as the lists carry it.
struct Entry {
    qint64 hertz;
    QString name;
};

// The file's bytes, a line an entry, CR LF ended; WSM's quoted where a name holds a ";" or a
// quote.
QByteArray Bytes(Kind kind, const QList<Entry>& entries);
// Writes them to `path`, replacing it whole. Raises FileAccessError.
void Write(const QString& path, Kind kind, const QList<Entry>& entries);

struct Read {
    QList<Site::Carrier> carriers;
    QList<Site::Range> ranges; // a frequency list's ranges kept out ("470-476 TV 14")
    QStringList problems;      // "line 3: "abc" is no frequency in kHz"
};
// A file of either kind (WSM's starts with its heading or a frequency and a ";"), its lines
// that are no frequency named.
// Raises FileAccessError, or FormatError for a file that is not UTF-8 text.
Read ReadFile(const QString& path);

} // namespace SiteLists
