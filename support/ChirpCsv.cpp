/*
 * Writes the channel table as a CHIRP CSV file and reads such a file back into a list of entries.
 * Write fills a template memory for each valid channel and reports the entries it passes over.
 * Read goes in two passes: the first splits the lines, finds the columns by their header names and
 * collects the rows; the second takes the rows in Location order and gives each usable one the
 * next channel. Neither changes a table: the entries that Read returns are for the caller to
 * apply.
 */
#include "ChirpCsv.h"

#include "Errors.h"
#include "TextFile.h"
#include "uUtility.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace ChirpCsv {

// The order matters to Write: NewMemory lists its 21 values in this same order, and Write fills
// positions 0, 1 and 2 by number. Reading goes by column name instead.
const QStringList Columns = {
    QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
    QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
    QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
    QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
    QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
    QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
    QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE")};

namespace {

// A new CHIRP memory, simplex without a tone, as CHIRP writes it, less Location, Name and
// Frequency (filled per channel).
QStringList NewMemory() {
    return {QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("0.000000"),
            QString(),
            QStringLiteral("88.5"),
            QStringLiteral("88.5"),
            QStringLiteral("023"),
            QStringLiteral("NN"),
            QStringLiteral("023"),
            QStringLiteral("Tone->Tone"),
            QStringLiteral("FM"),
            QStringLiteral("5.00"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

// The fields of one CSV line: separated by commas, each optionally in double quotes, a doubled
// quote inside standing for one.
QStringList Fields(const QString& line) {
    // Goes through the line once, with quoted telling whether a comma separates fields or belongs
    // to the text. The line a,"b,""c""",d gives three fields: a, then b,"c", then d.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                // Skips the second quote of the pair, which would otherwise end the quoted part.
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it. An empty line therefore still gives one field, an
    // empty one.
    fields << field;
    return fields;
}

QString Label(int channel) {
    return QString(ChannelPlan::BankLetter(channel)) +
           QString::number(ChannelPlan::ChannelInBank(channel));
}

// A data row as the first pass keeps it: its line number for the report, its Location as a number
// for sorting, and its fields as text.
struct Row {
    qint64 line;
    qint64 location;
    QStringList fields;
};

// What a memory taken as `channel` holds that a channel of the plan cannot (its name, unless it
// is the channel's own label, as in the program's export).
QStringList Dropped(const QHash<QString, int>& column, const QStringList& fields, int channel) {
    // Optional columns may be absent, or a row may end before them; both read as empty, so such a
    // file loses nothing here.
    const auto value = [&](const char* name) {
        const int at = column.value(QString::fromLatin1(name), -1);
        return at < 0 ? QString() : fields.value(at).trimmed();
    };
    QStringList dropped;
    const QString tone = value("Tone");
    // Each tone mode has its value in another column. TSQL uses cToneFreq and falls back to
    // rToneFreq when that is empty; a mode not named here is reported by its own name.
    if (tone == QStringLiteral("Tone") || tone == QStringLiteral("TSQL-R"))
        dropped << QStringLiteral("tone %1 Hz").arg(value("rToneFreq"));
    else if (tone == QStringLiteral("TSQL"))
        dropped << QStringLiteral("tone %1 Hz")
                       .arg(value("cToneFreq").isEmpty() ? value("rToneFreq") : value("cToneFreq"));
    else if (tone == QStringLiteral("DTCS") || tone == QStringLiteral("DTCS-R"))
        dropped << QStringLiteral("DTCS %1").arg(value("DtcsCode"));
    else if (!tone.isEmpty())
        dropped << QStringLiteral("tone mode %1").arg(tone);
    const QString duplex = value("Duplex");
    if (!duplex.isEmpty())
        dropped << QStringLiteral("duplex %1 %2").arg(duplex, value("Offset"));
    const QString name = value("Name");
    // An exported name matches only if the memory returns to the same channel. With just channels
    // 1 and 3 exported, the second row comes back as channel 2, and its name, the label of channel
    // 3, is reported as dropped.
    if (!name.isEmpty() && name != Label(channel))
        dropped << QStringLiteral("name \"%1\"").arg(name);
    return dropped;
}

} // namespace

// Returns the number of memories written. Empty channels are passed over silently; entries that
// are not valid go to skipped, which may be null.
int Write(const ChannelTable& table, const QString& path, QList<Skipped>* skipped) {
    TextFileWriter file(path);
    file.Write(Columns.join(u',').toUtf8() + "\r\n");
    int written = 0;
    for (int channel = 1; channel <= ChannelTable::ChannelCount; ++channel) {
        const QString entry = table.Entry(channel);
        const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
        if (check.kind != ChannelPlan::EntryKind::Valid) {
            if (skipped && check.kind != ChannelPlan::EntryKind::Empty)
                skipped->append({channel, entry, ChannelPlan::Reason(check.kind)});
            continue;
        }
        QStringList memory = NewMemory();
        // Location is the channel number itself, so gaps in the table stay visible in the file.
        memory[0] = QString::number(channel);
        memory[1] = Label(channel);
        memory[2] = uUtility::FloatToFileStr(check.megahertz, 6);
        // Joined without quoting, which holds as long as no field contains a comma or a quote.
        file.Write(memory.join(u',').toUtf8() + "\r\n");
        ++written;
    }
    // Comes after the last row, so an exception on the way leaves the file uncommitted.
    file.Commit();
    return written;
}

// Throws FormatError when the file has no usable header or a row is too short. A single bad
// frequency does not end the import: its row is left out with a reason.
Import Read(const QString& path, const TextFileReader::Progress& progress) {
    TextFileReader file(path, progress);
    QHash<QString, int> column;
    QList<Row> rows;
    qint64 lineNumber = 0;
    while (!file.AtEnd()) {
        const QString line = file.ReadLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = Fields(line);
        // An empty map means that the header is still to come: the first line that is neither
        // blank nor a comment is taken as the header, and must name both required columns.
        if (column.isEmpty()) {
            for (int at = 0; at < fields.size(); ++at)
                column.insert(fields.at(at).trimmed(), at);
            for (const char* required : {"Location", "Frequency"}) {
                if (!column.contains(QString::fromLatin1(required)))
                    throw FormatError(QStringLiteral("%1 is not a CHIRP CSV file: it has no %2 "
                                                     "column")
                                          .arg(path, QString::fromLatin1(required)));
            }
            continue;
        }
        // The row must reach the further of the two required columns: with Location at 0 and
        // Frequency at 2 it needs 3 fields. The at() calls on these columns below rely on this
        // check.
        const int needed = std::max(column.value(QStringLiteral("Location")),
                                    column.value(QStringLiteral("Frequency"))) +
                           1;
        if (fields.size() < needed)
            throw FormatError(QStringLiteral("%1, line %2: the row has %3 fields, fewer than "
                                             "its header")
                                  .arg(path)
                                  .arg(lineNumber)
                                  .arg(fields.size()));
        qint32 location = 0;
        // The answer is not checked, since the number serves only to sort the rows; the report
        // shows the text of the field.
        uUtility::TryStrToInt(fields.at(column.value(QStringLiteral("Location"))).trimmed(),
                              location);
        rows.append({lineNumber, location, fields});
    }
    // Checked before the missing header: a reading stopped early may not have reached it, and that
    // is no format error.
    if (file.Stopped()) {
        Import stopped;
        stopped.complete = false;
        return stopped;
    }
    if (column.isEmpty())
        throw FormatError(QStringLiteral("%1 is not a CHIRP CSV file: it has no header").arg(path));
    // In Location order, the rows fill channels 1, 2, 3 ...
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes and leaves the rows in place, so that the report can keep the order of the
    // file. Being stable, it keeps rows with equal Locations in file order.
    std::stable_sort(order.begin(), order.end(), [&rows](qsizetype a, qsizetype b) {
        return rows.at(a).location < rows.at(b).location;
    });
    Import result;
    result.entries = ChannelTable::EmptyEntries();
    QList<ImportedRow> imported(rows.size());
    int channel = 0;
    for (const qsizetype index : order) {
        const Row& row = rows.at(index);
        // Stored at the row's place in the file, though the loop runs in Location order. For two
        // rows with Locations 5 and 2, the second gets channel 1 and the first channel 2, yet they
        // are reported as they stand in the file.
        ImportedRow& out = imported[index];
        out.line = row.line;
        out.location = row.fields.at(column.value(QStringLiteral("Location"))).trimmed();
        const QString frequency =
            row.fields.at(column.value(QStringLiteral("Frequency"))).trimmed();
        long double megahertz = 0;
        try {
            // An empty field becomes 0 and so shares the "no frequency" answer with a written
            // zero.
            megahertz = frequency.isEmpty() ? 0 : uUtility::FileStrToFloat(frequency);
        } catch (const ConversionError&) {
            out.leftOut = QStringLiteral("frequency \"%1\" is not a number").arg(frequency);
            continue;
        }
        // Has to precede the range test, which would report 0 as outside 100-800 MHz.
        if (megahertz == 0) {
            out.leftOut = QStringLiteral("no frequency");
            continue;
        }
        if (!ChannelPlan::IsValidFrequency(megahertz)) {
            out.leftOut = QStringLiteral("frequency %1 MHz outside 100-800 MHz").arg(frequency);
            continue;
        }
        // Tested last, so a row past the end with a bad frequency is still reported for that
        // frequency.
        if (channel >= ChannelTable::ChannelCount) {
            out.leftOut = QStringLiteral("past channel 27");
            continue;
        }
        // Only a row that passed every test uses up a channel, so the taken ones fill the table
        // without gaps.
        out.channel = ++channel;
        out.dropped = Dropped(column, row.fields, channel);
        result.entries[channel - 1] = ChannelPlan::EntryText(megahertz);
        ++result.taken;
    }
    result.rows = imported;
    return result;
}

} // namespace ChirpCsv
