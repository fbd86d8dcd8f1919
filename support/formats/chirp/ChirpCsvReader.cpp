// Reading a CHIRP CSV: the importer, which goes through the file's records once and keeps what
// the preview and the report need, as the rows the file offers (RowsToTake, which also makes
// the channels of the rows chosen). The file's records are CsvRecords', the CSV splitting
// CsvText's, CHIRP's rules for a row ChirpRows'.

#include "formats/chirp/ChirpCsv.h"

#include "formats/chirp/ChirpRows.h"
#include "plan/CsvRecords.h"
#include "plan/CsvText.h"
#include "plan/PlanEntry.h"

#include "platform/ByteSearch.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ChirpCsv {

using namespace Rows;
using CsvText::Fields;

namespace {

// Reads the rows one at a time. The rows that will be taken are the first valid ones in
// Location order, ties in file order: only those 27 candidates are kept whole, so that time and
// memory stay the same for every row however long the file.
class Importer {
public:
    Importer(const QString& path, const Services::Reading& reading)
        : m_path(path), m_reading(reading) {}

    // A record of the file (a line, or lines joined by a quoted field); `cut` when it was
    // longer than what is read of it, `quoted` when it holds a quote.
    // `refused`: why a translated row cannot be taken, whatever CHIRP's rules say of it.
    void Line(QByteArrayView bytes, qint64 lineNumber, bool cut, bool quoted,
              const QString& refused = QString());
    RowsToTake Finish();

private:
    void Header(const QStringList& fields);
    bool QuickRow(QByteArrayView bytes, RowRead& row) const;
    void FullRow(const QStringList& fields, RowRead& row) const;
    void Classify(RowRead& row, std::string_view location, std::string_view frequency,
                  const QString& duplex, const QString& offset, bool extraFieldsHoldText) const;
    void Describe(MemoryRow& row, QByteArrayView bytes) const;
    QString NameOf(const QStringList& fields) const;
    void Take(const RowRead& row, const MemoryRow* listed, QByteArrayView bytes);
    void CountLeftOut(const RowRead& row);
    void CountCanBeTaken(const RowRead& row);
    [[noreturn]] void ShortRow(qint64 lineNumber, qsizetype fieldCount) const;
    bool m_cut = false; // the row being read was cut

    QString m_path;
    Services::Reading m_reading;
    QHash<QString, int> m_column;
    int m_locationAt = -1;
    int m_frequencyAt = -1;
    int m_duplexAt = -1; // -1: the file has no such column
    int m_offsetAt = -1; // likewise; a row may end before it
    qsizetype m_needed = 0;
    qsizetype m_headerFields = 0;
    qint64 m_rowCount = 0;
    std::vector<MemoryRow> m_listed;     // the first rows, in file order
    std::vector<MemoryRow> m_candidates; // in the order they would be taken
    QList<LeftOutRows> m_cannotBeTaken;
    QHash<QString, qsizetype> m_groupOf; // by reason
    qint64 m_canBeTaken = 0;
    QList<QPair<qint64, qint64>> m_firstCanBeTaken;
};

void Importer::Header(const QStringList& fields) {
    for (int at = 0; at < fields.size(); ++at)
        m_column.insert(fields.at(at).trimmed(), at);
    for (const char* required : {"Location", "Frequency"}) {
        if (!m_column.contains(QString::fromLatin1(required)))
            throw FormatError(QCoreApplication::translate(
                                  "ChirpCsv", "%1 is not a CHIRP CSV file: it has no %2 column")
                                  .arg(m_path, QString::fromLatin1(required)));
    }
    m_locationAt = m_column.value(QStringLiteral("Location"));
    m_frequencyAt = m_column.value(QStringLiteral("Frequency"));
    m_duplexAt = m_column.value(QStringLiteral("Duplex"), -1);
    m_offsetAt = m_column.value(QStringLiteral("Offset"), -1);
    m_needed = std::max({m_locationAt, m_frequencyAt, m_duplexAt}) + 1;
    m_headerFields = fields.size();
}

void Importer::ShortRow(qint64 lineNumber, qsizetype fieldCount) const {
    if (m_cut)
        throw FormatError(QCoreApplication::translate(
                              "ChirpCsv", "%1, line %2: the row is longer than the %3 MiB that "
                                          "are read of a row, and its %4 and %5 lie past them")
                              .arg(m_path)
                              .arg(lineNumber)
                              .arg(TextFileReader::kKeptLineBytes / (qint64(1024) * 1024))
                              .arg(QStringLiteral("Location"), QStringLiteral("Frequency")));
    throw CsvText::ShortRow(m_path, lineNumber, fieldCount);
}

// What a row is, from its Location, Frequency, Duplex and Offset and whether it has more fields
// than its header (CHIRP's own rows never have): a decimal comma in an unquoted number moves
// the fields along, and CHIRP refuses such a row. A row with a Duplex is taken only where it is
// a service's channel as the export writes it.
void Importer::Classify(RowRead& row, std::string_view location, std::string_view frequency,
                        const QString& duplex, const QString& offset,
                        bool extraFieldsHoldText) const {
    const std::optional<qint32> number = CheckLocation(location);
    row.location = number.value_or(0);
    if (!number)
        row.kind = RowKind::LocationNotANumber;
    else if (extraFieldsHoldText)
        row.kind = RowKind::ExtraFields;
    else if (!IsKnownDuplex(duplex))
        row.kind = RowKind::UnknownDuplex;
    else if (!duplex.isEmpty())
        ClassifyDuplex(row, frequency, duplex, offset, m_reading);
    else
        row.kind = CheckFrequency(frequency);
    // The frequency a row that can be taken gives its channel, in the hertz the list file keeps:
    // the rows of a frequency a row before them has are passed over by it, before their fields
    // are read.
    if (row.kind == RowKind::Valid)
        row.entryHertz = row.serviceEntry.isEmpty()
                             ? PlanEntry::SavedHertzOfPlainDecimal(frequency)
                             : PlanEntry::SavedHertz(uUtility::FileStrToFloat(row.serviceEntry));
}

// A row without a quote whose fields are plain ASCII up to the last one needed: the fields are
// cut at the commas where they stand. Only the fields read are trimmed; past them, the commas
// are counted and the fields past the header's looked at for text.
bool Importer::QuickRow(QByteArrayView bytes, RowRead& row) const {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    const qsizetype read = std::max<qsizetype>(m_needed, m_offsetAt + 1);
    std::string_view location;
    std::string_view frequency;
    std::string_view duplex;
    std::string_view offset;
    bool extraFieldsHoldText = false;
    qsizetype field = 0;
    for (; field < read; ++field) {
        const char* const start = at;
        unsigned char high = 0;
        while (at < end && *at != ',')
            high |= static_cast<unsigned char>(*at++);
        if (field < m_needed && (high & 0x80) != 0)
            return false;
        const std::string_view text(start, std::size_t(at - start));
        if (field == m_locationAt)
            location = TrimmedView(text);
        else if (field == m_frequencyAt)
            frequency = TrimmedView(text);
        else if (field == m_duplexAt)
            duplex = TrimmedView(text);
        else if (field == m_offsetAt)
            offset = TrimmedView(text);
        else if (field >= m_headerFields && !TrimmedView(text).empty())
            extraFieldsHoldText = true;
        if (at == end)
            break;
        ++at; // past the comma
    }
    if (field == read) {
        // The fields past those read, one for each comma and the last; only a row longer
        // than its header is looked at for text past the header's fields.
        const qsizetype past = ByteSearch::CountOf(at, end, ',') + 1;
        if (field + past > m_headerFields)
            for (qsizetype tail = field; at <= end; ++at) {
                if (at == end || *at == ',')
                    ++tail;
                else if (tail >= m_headerFields && !TrimmedView({at, 1}).empty())
                    extraFieldsHoldText = true;
            }
        field += past;
    } else {
        ++field; // the row ended in the field read last
    }
    if (field < m_needed)
        ShortRow(row.line, field);
    row.fieldCount = field;
    // The offset counts only beside a duplex (most rows have none): made text only then.
    row.duplex = KeptLatin1(duplex);
    Classify(row, location, frequency, row.duplex, duplex.empty() ? QString() : KeptLatin1(offset),
             extraFieldsHoldText);
    return true;
}

void Importer::FullRow(const QStringList& fields, RowRead& row) const {
    if (fields.size() < m_needed)
        ShortRow(row.line, fields.size());
    row.fieldCount = fields.size();
    bool extraFieldsHoldText = false;
    for (qsizetype at = m_headerFields; at < fields.size(); ++at)
        extraFieldsHoldText = extraFieldsHoldText || !fields.at(at).trimmed().isEmpty();
    // Only ASCII can be a Location or a Frequency; anything else stands for itself.
    const QByteArray location = fields.at(m_locationAt).trimmed().toUtf8();
    const QByteArray frequency = fields.at(m_frequencyAt).trimmed().toUtf8();
    row.duplex = Kept(m_duplexAt < 0 ? QString() : fields.at(m_duplexAt).trimmed());
    Classify(row, {location.data(), std::size_t(location.size())},
             {frequency.data(), std::size_t(frequency.size())}, row.duplex,
             m_offsetAt < 0 ? QString() : fields.value(m_offsetAt).trimmed(), extraFieldsHoldText);
}

// Blank lines and comments are no rows.
bool IsSkipped(QByteArrayView bytes) {
    const std::string_view line(bytes.data(), std::size_t(bytes.size()));
    const std::string_view trimmed = TrimmedView(line);
    if (trimmed.empty() || line.front() == '#')
        return true;
    if (static_cast<unsigned char>(trimmed.front()) < 0x80)
        return false;                              // the line holds more than white space
    const QString text = QString::fromUtf8(bytes); // other white space, maybe
    return text.trimmed().isEmpty();
}

void Importer::Line(QByteArrayView bytes, qint64 lineNumber, bool cut, bool quoted,
                    const QString& refused) {
    m_cut = cut;
    if (IsSkipped(bytes))
        return;
    if (m_column.isEmpty()) {
        Header(Fields(QString::fromUtf8(bytes)));
        return;
    }
    RowRead row;
    row.line = lineNumber;
    ++m_rowCount;
    if (quoted || !QuickRow(bytes, row))
        FullRow(Fields(QString::fromUtf8(bytes)), row);
    if (!refused.isEmpty()) {
        row.kind = RowKind::Refused;
        row.refusal = refused;
    }
    // Only the first rows, and those that may be taken, are kept whole.
    if (m_rowCount > RowsToTake::Listed) {
        if (row.kind != RowKind::Valid) {
            CountLeftOut(row);
        } else {
            CountCanBeTaken(row);
            Take(row, nullptr, bytes);
        }
        return;
    }
    MemoryRow listed;
    static_cast<RowRead&>(listed) = std::move(row);
    if (listed.kind != RowKind::Valid) {
        CountLeftOut(listed);
        const QStringList fields = Fields(QString::fromUtf8(bytes));
        listed.locationText = Kept(fields.at(m_locationAt).trimmed());
        listed.frequency = Kept(fields.at(m_frequencyAt).trimmed());
        listed.name = NameOf(fields);
    } else {
        CountCanBeTaken(listed);
        Describe(listed, bytes);
        Take(listed, &listed, bytes);
    }
    m_listed.push_back(std::move(listed));
}

void Importer::CountCanBeTaken(const RowRead& row) {
    ++m_canBeTaken;
    if (m_firstCanBeTaken.size() < ChannelPlan::ChannelCount + RowsToTake::PlacesKept)
        m_firstCanBeTaken.append({row.line, row.location});
}

void Importer::CountLeftOut(const RowRead& row) {
    const QString why = GroupReason(row);
    qsizetype at = m_groupOf.value(why, -1);
    if (at < 0) {
        at = m_cannotBeTaken.size();
        m_groupOf.insert(why, at);
        m_cannotBeTaken.append({why, 0, row.kind == RowKind::LocationNotANumber, {}});
    }
    LeftOutRows& group = m_cannotBeTaken[at];
    ++group.count;
    if (group.places.size() < RowsToTake::PlacesKept)
        group.places.append(group.byLine ? row.line : row.location);
}

QString Importer::NameOf(const QStringList& fields) const {
    const int nameAt = m_column.value(QStringLiteral("Name"), -1);
    return nameAt < 0 ? QString() : Kept(fields.value(nameAt).trimmed());
}

// The texts of a row that can be taken: its whole frequency, its name and what it loses.
void Importer::Describe(MemoryRow& row, QByteArrayView bytes) const {
    QStringList fields = Fields(QString::fromUtf8(bytes));
    row.frequency = fields.at(m_frequencyAt).trimmed(); // valid: at most 4,096 characters
    for (QString& field : fields)
        field = Kept(field);
    row.locationText = fields.at(m_locationAt).trimmed();
    row.name = NameOf(fields);
    const QList<Services::Channel> services =
        ServicesAt(row.serviceEntry.isEmpty() ? row.frequency : row.serviceEntry, m_reading);
    Held held = HeldOf(m_column, fields, services, row.duplex, m_reading);
    row.details = std::move(held.details);
    row.dropped = std::move(held.dropped);
    // A repeater's output with its pair, written as such in the row, is the user's choice of
    // the pair.
    if (!row.serviceEntry.isEmpty() &&
        (row.duplex == QStringLiteral("+") || row.duplex == QStringLiteral("-")))
        row.details.pairChosen = services.first().pair == Services::Pair::Output;
    // A row a little off a channel that must not be transmitted on is kept receive only, as the
    // export would write it.
    if (services.isEmpty() && Services::BesideAChannelNotToTransmitOn(row.entryHertz))
        row.details.receiveOnly = true;
    // A row that transmits in the file but will not where the plan holds it says so, and why
    // (a weather broadcast, a channel of another region, the US Government's marine 21A).
    if (row.duplex != QStringLiteral("off") &&
        (row.details.receiveOnly ||
         !PlanEntry::ResolveChannel(ChannelPlan::EntryTextOf(Services::Megahertz(row.entryHertz)),
                                    row.details, m_reading)
              .transmitHertz))
        row.dropped << (services.isEmpty()
                            ? QCoreApplication::translate(
                                  "ChirpCsv", "transmitting: received only, beside a channel not "
                                              "to transmit on")
                            : QCoreApplication::translate("ChirpCsv",
                                                          "transmitting: received only, as %1 is")
                                  .arg(Services::Label(services)));
}

// A valid row becomes a candidate when it comes before the last of 27; that one then drops out.
// A frequency is a candidate once: a row whose frequency a candidate before it has is passed
// over, and one that comes before such a candidate takes its place. A listed row comes
// described; any other is described once it is a candidate.
void Importer::Take(const RowRead& row, const MemoryRow* listed, QByteArrayView bytes) {
    if (m_candidates.size() == std::size_t(ChannelPlan::ChannelCount) &&
        !TakenBefore(row, m_candidates.back()))
        return;
    const qint64 hertz = row.entryHertz;
    const auto same =
        std::find_if(m_candidates.begin(), m_candidates.end(),
                     [hertz](const MemoryRow& taken) { return taken.entryHertz == hertz; });
    if (same != m_candidates.end() && !TakenBefore(row, *same))
        return; // a row before it has its frequency
    MemoryRow candidate;
    if (listed) {
        candidate = *listed;
    } else {
        static_cast<RowRead&>(candidate) = row;
        Describe(candidate, bytes);
    }
    if (same != m_candidates.end())
        m_candidates.erase(same);
    const auto at =
        std::upper_bound(m_candidates.begin(), m_candidates.end(), candidate, TakenBefore);
    m_candidates.insert(at, std::move(candidate));
    if (m_candidates.size() > std::size_t(ChannelPlan::ChannelCount))
        m_candidates.pop_back();
}

RowToTake Listed(const MemoryRow& row) {
    RowToTake listed;
    listed.line = row.line;
    listed.location = row.locationText;
    listed.locationOrder = row.location;
    listed.frequency = row.frequency;
    listed.name = row.name;
    if (row.kind == RowKind::Valid) {
        listed.entry =
            ChannelPlan::EntryTextOf(row.serviceEntry.isEmpty() ? row.frequency : row.serviceEntry);
        listed.details = row.details;
        listed.dropped = row.dropped;
        listed.leftOut = QCoreApplication::translate("ChirpCsv", "past channel 27");
    } else {
        listed.leftOut = LeftOutReason(row);
    }
    return listed;
}

RowsToTake Importer::Finish() {
    if (m_column.isEmpty())
        throw FormatError(
            QCoreApplication::translate("ChirpCsv", "%1 is not a CHIRP CSV file: it has no header")
                .arg(m_path));
    RowsToTake result;
    result.reading = m_reading;
    result.rowCount = m_rowCount;
    result.cannotBeTaken = m_cannotBeTaken;
    result.canBeTaken = m_canBeTaken;
    result.firstCanBeTaken = m_firstCanBeTaken;
    QHash<qint64, int> listedAt; // by line
    for (const MemoryRow& row : m_listed) {
        listedAt.insert(row.line, int(result.rows.size()));
        result.rows.append(Listed(row));
    }
    // The candidates past the listed rows follow in file order.
    std::vector<MemoryRow> later;
    for (const MemoryRow& row : m_candidates)
        if (!listedAt.contains(row.line))
            later.push_back(row);
    std::sort(later.begin(), later.end(),
              [](const MemoryRow& a, const MemoryRow& b) { return a.line < b.line; });
    for (const MemoryRow& row : later) {
        listedAt.insert(row.line, int(result.rows.size()));
        result.rows.append(Listed(row));
    }
    for (std::size_t index = 0; index < m_candidates.size(); ++index) {
        const int at = listedAt.value(m_candidates[index].line);
        result.firstChoice.append(at);
        result.rows[at].channel = int(index) + 1;
        result.rows[at].leftOut.clear();
    }
    const TakenRows taken = result.Take(result.firstChoice);
    result.entries = taken.entries;
    result.taken = int(taken.rowOfChannel.size());
    result.unlisted = m_rowCount - result.rows.size();
    return result;
}

} // namespace

namespace {

RowsToTake ReadRecords(const QString& path, const Services::Reading& reading,
                       const TextFileReader::Progress& progress, Translation* translation) {
    CsvRecords records(path, progress);
    Importer importer(path, reading);
    bool headerRead = false;
    QByteArray translated;
    while (const std::optional<CsvRecords::Record> record = records.Next()) {
        QByteArrayView line = record->bytes;
        bool quoted = record->quoted;
        if (translation && !IsSkipped(line)) {
            using Quick = Translation::Quick;
            const Quick quick =
                headerRead && !quoted ? translation->QuickRow(line, translated) : Quick::NotSo;
            if (quick == Quick::NoMemory)
                continue;
            QString refused;
            if (quick == Quick::NotSo) {
                const QStringList fields = translation->Split(QString::fromUtf8(line));
                const bool isRow = std::exchange(headerRead, true);
                const std::optional<QStringList> row =
                    isRow ? translation->Row(fields, record->line) : translation->Header(fields);
                if (!row)
                    continue;
                if (isRow)
                    refused = translation->Refusal();
                translated = CsvText::Record(*row).toUtf8();
            }
            line = translated;
            quoted = translated.contains('"');
            importer.Line(line, record->line, record->cut, quoted, refused);
            continue;
        }
        importer.Line(line, record->line, record->cut, quoted);
    }
    if (records.Stopped()) {
        RowsToTake stopped;
        stopped.complete = false;
        return stopped;
    }
    RowsToTake imported = importer.Finish();
    imported.carriageReturnLineEnds = records.CarriageReturnLineEnds();
    imported.latin1Lines = records.Latin1Lines();
    return imported;
}

} // namespace

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    return ReadRecords(path, reading, progress, nullptr);
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress, Translation& translation) {
    return ReadRecords(path, reading, progress, &translation);
}

} // namespace ChirpCsv
