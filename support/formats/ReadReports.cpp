// What the log is told of a read: the list file's lines that set no channel, and a CHIRP CSV
// import's rows, taken and left out.

#include "formats/ReadReports.h"

#include "plan/ChannelPlan.h"

#include <QCoreApplication>
#include <QSet>

namespace ReadReports {

namespace {

QString LineNumbers(const QList<qint64>& lines, qint64 count) {
    QStringList numbers;
    for (const qint64 line : lines)
        numbers << QString::number(line);
    const QString more = count > lines.size() ? QStringLiteral(", ...") : QString();
    return (count == 1 ? QCoreApplication::translate("ReadReports", "line %1")
                       : QCoreApplication::translate("ReadReports", "lines %1"))
        .arg(numbers.join(QStringLiteral(", ")) + more);
}

QString RowCount(qint64 count) {
    return count == 1 ? QCoreApplication::translate("ReadReports", "1 row")
                      : QCoreApplication::translate("ReadReports", "%1 rows").arg(count);
}

// "Locations 28-60, 62": runs of numbers, a number repeated once; "..." when there were more
// than named.
QString Places(const QList<qint64>& places, qint64 count, bool byLine) {
    QStringList runs;
    for (qsizetype at = 0; at < places.size();) {
        qsizetype end = at;
        while (end + 1 < places.size() &&
               (places.at(end + 1) == places.at(end) || places.at(end + 1) == places.at(end) + 1))
            ++end;
        runs << (places.at(end) == places.at(at)
                     ? QString::number(places.at(at))
                     : QStringLiteral("%1-%2").arg(places.at(at)).arg(places.at(end)));
        at = end + 1;
    }
    if (count > places.size())
        runs << QStringLiteral("...");
    const char* const named = byLine
                                  ? (count == 1 ? QT_TRANSLATE_NOOP("ReadReports", "line %1")
                                                : QT_TRANSLATE_NOOP("ReadReports", "lines %1"))
                                  : (count == 1 ? QT_TRANSLATE_NOOP("ReadReports", "Location %1")
                                                : QT_TRANSLATE_NOOP("ReadReports", "Locations %1"));
    return QCoreApplication::translate("ReadReports", named).arg(runs.join(QStringLiteral(", ")));
}

} // namespace

QString ListFileRead(const QString& filename, const FreqList::ReadResult& report) {
    QStringList parts;
    qint64 unused = 0;
    for (const FreqList::ReadResult::Unused& kind : report.unused) {
        unused += kind.count;
        parts << QStringLiteral("%1 %2 (%3)")
                     .arg(kind.count)
                     .arg(kind.reason, LineNumbers(kind.firstLines, kind.count));
    }
    QString text;
    if (unused > 0)
        text = QCoreApplication::translate("ReadReports", "%1 of %2 lines set no channel: %3")
                   .arg(unused)
                   .arg(report.line)
                   .arg(parts.join(QStringLiteral(", ")));
    else if (report.channels.isEmpty() && report.line > 0)
        text = QCoreApplication::translate(
                   "ReadReports", "no line sets a channel (%1 lines, all blank or comments)")
                   .arg(report.line);
    if (report.loneCarriageReturns > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral("; ")) +
                QCoreApplication::translate(
                    "ReadReports", "%1 carriage returns without a line feed: such line ends are "
                                   "not ours, and the lines they end read as one")
                    .arg(report.loneCarriageReturns);
    return text.isEmpty() ? QString()
                          : QStringLiteral("Read ") + filename + QStringLiteral(": ") + text;
}

namespace {

// Whether a row not taken has the frequency of a row taken: the first choice passes it over.
bool HoldsFrequencyTaken(const RowsToTake& imported, const TakenRows& taken) {
    QSet<qint64> frequencies;
    for (const int at : taken.rowOfChannel)
        frequencies.insert(imported.rows.at(at).EntryHertz());
    const QSet<int> rowsTaken(taken.rowOfChannel.begin(), taken.rowOfChannel.end());
    for (int at = 0; at < imported.rows.size(); ++at)
        if (!rowsTaken.contains(at) && imported.rows.at(at).CanBeTaken() &&
            frequencies.contains(imported.rows.at(at).EntryHertz()))
            return true;
    return false;
}

} // namespace

QStringList ChirpImport(const QString& path, const RowsToTake& imported, const TakenRows& taken) {
    QStringList lines;
    lines << QCoreApplication::translate("ReadReports", "Import of %1: %2")
                 .arg(path, RowCount(imported.rowCount));
    QSet<qint64> linesTaken;
    for (qsizetype at = 0; at < taken.rowOfChannel.size(); ++at) {
        const int channel = taken.channels.at(at);
        const RowToTake& row = imported.rows.at(taken.rowOfChannel.at(at));
        linesTaken.insert(row.line);
        QString line =
            QCoreApplication::translate("ReadReports", "%1 from Location %2 (line %3): %4")
                .arg(ChannelPlan::ChannelName(channel), row.location)
                .arg(row.line)
                .arg(row.entry);
        const QStringList& dropped = row.dropped;
        if (!dropped.isEmpty())
            line += QCoreApplication::translate("ReadReports", "; dropped ") +
                    dropped.join(QStringLiteral(", "));
        lines << line;
    }
    const qint64 notTaken = imported.canBeTaken - taken.rowOfChannel.size();
    if (notTaken > 0) {
        QList<qint64> places;
        for (const auto& [line, location] : imported.firstCanBeTaken)
            if (!linesTaken.contains(line))
                places << location;
        const bool firstChoice =
            QSet<int>(taken.rowOfChannel.begin(), taken.rowOfChannel.end()) ==
            QSet<int>(imported.firstChoice.begin(), imported.firstChoice.end());
        lines << QStringLiteral("%1 %2: %3")
                     .arg(RowCount(notTaken),
                          !firstChoice ? QCoreApplication::translate("ReadReports", "not checked")
                          : HoldsFrequencyTaken(imported, taken)
                              ? QCoreApplication::translate(
                                    "ReadReports",
                                    "past channel 27 or with a frequency taken already")
                              : QCoreApplication::translate("ReadReports", "past channel 27"),
                          Places(places.mid(0, RowsToTake::PlacesKept), notTaken, false));
    }
    for (const LeftOutRows& group : imported.cannotBeTaken)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(RowCount(group.count), group.why,
                          Places(group.places, group.count, group.byLine));
    if (imported.carriageReturnLineEnds > 0)
        lines << QCoreApplication::translate(
                     "ReadReports", "Import: %1 lines end in a carriage return alone (old Mac line "
                                    "ends), read as line ends, as CHIRP reads them")
                     .arg(imported.carriageReturnLineEnds);
    if (imported.latin1Lines > 0)
        lines << QCoreApplication::translate(
                     "ReadReports", "Import: %1 lines are not UTF-8 text, read as Latin-1 (Western "
                                    "European): check their names")
                     .arg(imported.latin1Lines);
    if (taken.rowOfChannel.isEmpty())
        lines << QCoreApplication::translate("ReadReports",
                                             "Import of %1 took no row: nothing changed")
                     .arg(path);
    // A row's texts may hold line breaks (a quoted name of several lines): each report line
    // stays one line of the log, with a symbol where a break was.
    for (QString& line : lines) {
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"));
        line.replace(u'\n', u'\u21B5').replace(u'\r', u'\u21B5');
    }
    return lines;
}

} // namespace ReadReports
