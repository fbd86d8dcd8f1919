#include "formats/opengd77/OpenGd77Csv.h"

#include "formats/CpsTones.h"
#include "formats/TranslatedExport.h"
#include "formats/chirp/ChirpCsv.h"
#include "plan/CsvText.h"

#include <QCoreApplication>
#include <QHash>

namespace OpenGd77Csv {

const QStringList Columns = {
    QStringLiteral("Channel Number"),
    QStringLiteral("Channel Name"),
    QStringLiteral("Channel Type"),
    QStringLiteral("Rx Frequency"),
    QStringLiteral("Tx Frequency"),
    QStringLiteral("Bandwidth (kHz)"),
    QStringLiteral("Colour Code"),
    QStringLiteral("Timeslot"),
    QStringLiteral("Contact"),
    QStringLiteral("TG List"),
    QStringLiteral("DMR ID"),
    QStringLiteral("TS1_TA_Tx"),
    QStringLiteral("TS2_TA_Tx ID"),
    QStringLiteral("RX Tone"),
    QStringLiteral("TX Tone"),
    QStringLiteral("Squelch"),
    QStringLiteral("Power"),
    QStringLiteral("Rx Only"),
    QStringLiteral("Zone Skip"),
    QStringLiteral("All Skip"),
    QStringLiteral("TOT"),
    QStringLiteral("VOX"),
    QStringLiteral("No Beep"),
    QStringLiteral("No Eco"),
    QStringLiteral("APRS"),
    QStringLiteral("Latitude"),
    QStringLiteral("Longitude"),
    QStringLiteral("Use Location"),
};

namespace {

const QString kNone = QStringLiteral("None");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

TranslatedExport::Row RowOf(const ChirpCsv::Exported& memory) {
    const auto field = [&memory](const char* column) { return memory.Field(column); };
    const QString mode = field("Mode");
    if (mode != QStringLiteral("FM") && mode != QStringLiteral("NFM"))
        return {{},
                QCoreApplication::translate(
                    "OpenGd77Csv", "OpenGD77's analog channels are FM or narrow FM, not %1")
                    .arg(mode),
                {}};
    const auto tones = CpsTones::SidesOf(memory);
    if (!tones)
        return {
            {},
            QCoreApplication::translate(
                "OpenGd77Csv", "OpenGD77 has no columns for its tone %1 (a reverse tone squelch)")
                .arg(field("Tone")),
            {}};
    const QString duplex = field("Duplex");
    const qint64 receive = Details::HertzOf(field("Frequency")).value_or(0);
    const qint64 offset = Details::HertzOf(field("Offset")).value_or(0);
    const qint64 transmit = duplex == QStringLiteral("+")       ? receive + offset
                            : duplex == QStringLiteral("-")     ? receive - offset
                            : duplex == QStringLiteral("split") ? offset
                                                                : receive;
    const std::optional<QString> receiveText = TranslatedExport::FiveDecimals(receive);
    const std::optional<QString> transmitText =
        TranslatedExport::FiveDecimals(duplex == QStringLiteral("off") ? receive : transmit);
    if (!receiveText || !transmitText)
        return {{},
                QCoreApplication::translate(
                    "OpenGd77Csv", "OpenGD77 keeps a frequency to 10 Hz, five decimals of MHz"),
                {}};
    QHash<QString, QString> cells;
    cells.insert(QStringLiteral("Channel Number"), QString::number(memory.channel));
    cells.insert(QStringLiteral("Channel Name"), field("Name"));
    cells.insert(QStringLiteral("Channel Type"), QStringLiteral("Analogue"));
    cells.insert(QStringLiteral("Rx Frequency"), *receiveText);
    cells.insert(QStringLiteral("Tx Frequency"), *transmitText);
    cells.insert(QStringLiteral("Bandwidth (kHz)"),
                 mode == QStringLiteral("NFM") ? QStringLiteral("12.5") : QStringLiteral("25"));
    cells.insert(QStringLiteral("RX Tone"), CpsTones::CellOf(tones->second, kNone));
    cells.insert(QStringLiteral("TX Tone"), CpsTones::CellOf(tones->first, kNone));
    cells.insert(QStringLiteral("Squelch"), QStringLiteral("Disabled"));
    cells.insert(QStringLiteral("Power"), QStringLiteral("Master"));
    cells.insert(QStringLiteral("Rx Only"), duplex == QStringLiteral("off") ? kYes : kNo);
    cells.insert(QStringLiteral("Zone Skip"), kNo);
    cells.insert(QStringLiteral("All Skip"), field("Skip") == QStringLiteral("S") ? kYes : kNo);
    cells.insert(QStringLiteral("TOT"), QStringLiteral("0"));
    cells.insert(QStringLiteral("VOX"), QStringLiteral("Off"));
    cells.insert(QStringLiteral("No Beep"), kNo);
    cells.insert(QStringLiteral("No Eco"), kNo);
    cells.insert(QStringLiteral("APRS"), kNone);
    cells.insert(QStringLiteral("Use Location"), kNo);
    TranslatedExport::Row row;
    for (const QString& column : Columns)
        row.fields << cells.value(column);
    QStringList without;
    if (const QString power = field("Power"); !power.isEmpty())
        without << QCoreApplication::translate("OpenGd77Csv",
                                               "its power %1 (Master is written: OpenGD77 names "
                                               "its own levels)")
                       .arg(power);
    if (field("Skip") == QStringLiteral("P"))
        without << QCoreApplication::translate(
            "OpenGd77Csv", "its priority scanning (OpenGD77 skips a channel or not)");
    if (!field("Comment").isEmpty())
        without << QCoreApplication::translate("OpenGd77Csv",
                                               "its comment (OpenGD77 has no column for one)");
    row.without = without.join(QStringLiteral(", "));
    return row;
}

// A number as the CPS writes it: a tab before it, and a decimal comma where that is the
// locale's.
QString Number(const QString& cell) {
    return cell.trimmed().replace(u',', u'.');
}

class Rows : public ChirpCsv::Translation {
public:
    explicit Rows(const QString& path) : m_path(path) {}

    // The CPS's own choice, as its reader makes it: ";" where the header has more of them.
    QStringList Split(const QString& record) const override {
        if (m_delimiter.isNull())
            m_delimiter = record.count(u';') > record.count(u',') ? u';' : u',';
        return CsvText::Fields(record, m_delimiter);
    }

    QStringList Header(const QStringList& fields) override {
        for (int at = 0; at < fields.size(); ++at)
            m_column.insert(fields.at(at).trimmed(), at);
        for (const char* column : {"Rx Frequency", "Tx Frequency", "Channel Type"})
            m_needed = std::max(m_needed, m_column.value(QLatin1String(column), -1) + 1);
        return {QStringLiteral("Location"),   QStringLiteral("Name"),
                QStringLiteral("Frequency"),  QStringLiteral("Duplex"),
                QStringLiteral("Offset"),     QStringLiteral("Tone"),
                QStringLiteral("rToneFreq"),  QStringLiteral("cToneFreq"),
                QStringLiteral("DtcsCode"),   QStringLiteral("DtcsPolarity"),
                QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
                QStringLiteral("Mode"),       QStringLiteral("Skip"),
                QStringLiteral("Power")};
    }

    std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) override {
        m_refusal.clear();
        if (fields.size() < m_needed)
            throw CsvText::ShortRow(m_path, lineNumber, fields.size());
        const auto value = [this, &fields](const char* column) {
            return fields.value(m_column.value(QLatin1String(column), -1)).trimmed();
        };
        const QString receive = Number(value("Rx Frequency"));
        if (receive.isEmpty())
            return std::nullopt;
        if (value("Channel Type") == QStringLiteral("Digital"))
            m_refusal = QCoreApplication::translate(
                "OpenGd77Csv", "a digital (DMR) channel: the plan holds analog channels");
        const auto [duplex, offset] =
            value("Rx Only") == kYes
                ? std::pair{QStringLiteral("off"), QString()}
                : TranslatedExport::DuplexOf(receive, Number(value("Tx Frequency")));
        const QString sentCell = Number(value("TX Tone"));
        const QString expectedCell = Number(value("RX Tone"));
        const std::optional<CpsTones::Side> sent = CpsTones::SideOf(sentCell, kNone);
        const std::optional<CpsTones::Side> expected = CpsTones::SideOf(expectedCell, kNone);
        CpsTones::ChirpTone tone =
            CpsTones::ChirpOf(sent.value_or(CpsTones::Side{}), expected.value_or(CpsTones::Side{}));
        if (!sent || !expected) { // as CHIRP's rules then refuse it, by its text
            tone[0] = QStringLiteral("Tone");
            tone[1] = sent ? expectedCell : sentCell;
        }
        const QString width = Number(value("Bandwidth (kHz)"));
        const QString mode = width == QStringLiteral("12.5") ? QStringLiteral("NFM")
                             : width == QStringLiteral("25") ? QStringLiteral("FM")
                                                             : width;
        const QString power = value("Power");
        return QStringList{value("Channel Number"), value("Channel Name"), receive, duplex, offset}
               << QStringList(tone.begin(), tone.end()) << mode
               << (value("All Skip") == kYes ? QStringLiteral("S") : QString())
               << (power == QStringLiteral("Master") ? QString() : power);
    }

    QString Refusal() const override { return m_refusal; }

private:
    QString m_path;
    mutable QChar m_delimiter;
    QHash<QString, int> m_column;
    int m_needed = 0;
    QString m_refusal;
};

} // namespace

bool IsOpenGd77Csv(const QString& path) {
    for (const QString& line : CsvText::FirstLines(path)) {
        if (line.trimmed().isEmpty())
            continue;
        const QChar delimiter = line.count(u';') > line.count(u',') ? u';' : u',';
        QStringList names;
        for (const QString& name : CsvText::Fields(line, delimiter))
            names << name.trimmed();
        return names.value(0) == QStringLiteral("Channel Number") &&
               names.contains(QStringLiteral("Rx Frequency")) &&
               names.contains(QStringLiteral("Channel Type"));
    }
    return false;
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    Rows rows(path);
    return ChirpCsv::Read(path, reading, progress, rows);
}

FileKind::Written Write(const QStringList& entries, const QList<ChannelDetails>& details,
                        const Services::Reading& reading, const QString& path) {
    return TranslatedExport::Write(
        {Columns, false, QCoreApplication::translate("OpenGd77Csv", "power, priority or comment"),
         RowOf},
        entries, details, reading, path);
}

} // namespace OpenGd77Csv
