#include "formats/anytone/AnytoneCsv.h"

#include "formats/CpsTones.h"
#include "formats/TranslatedExport.h"
#include "formats/chirp/ChirpCsv.h"
#include "plan/CsvText.h"

#include <QCoreApplication>
#include <QHash>

namespace AnytoneCsv {

const QStringList Columns = {
    QStringLiteral("No."),
    QStringLiteral("Channel Name"),
    QStringLiteral("Receive Frequency"),
    QStringLiteral("Transmit Frequency"),
    QStringLiteral("Channel Type"),
    QStringLiteral("Transmit Power"),
    QStringLiteral("Band Width"),
    QStringLiteral("CTCSS/DCS Decode"),
    QStringLiteral("CTCSS/DCS Encode"),
    QStringLiteral("Contact"),
    QStringLiteral("Contact Call Type"),
    QStringLiteral("Contact TG/DMR ID"),
    QStringLiteral("Radio ID"),
    QStringLiteral("Busy Lock/TX Permit"),
    QStringLiteral("Squelch Mode"),
    QStringLiteral("Optional Signal"),
    QStringLiteral("DTMF ID"),
    QStringLiteral("2Tone ID"),
    QStringLiteral("5Tone ID"),
    QStringLiteral("PTT ID"),
    QStringLiteral("Color Code"),
    QStringLiteral("Slot"),
    QStringLiteral("Scan List"),
    QStringLiteral("Receive Group List"),
    QStringLiteral("PTT Prohibit"),
    QStringLiteral("Reverse"),
    QStringLiteral("Simplex TDMA"),
    QStringLiteral("Slot Suit"),
    QStringLiteral("AES Digital Encryption"),
    QStringLiteral("Digital Encryption"),
    QStringLiteral("Call Confirmation"),
    QStringLiteral("Talk Around(Simplex)"),
    QStringLiteral("Work Alone"),
    QStringLiteral("Custom CTCSS"),
    QStringLiteral("2TONE Decode"),
    QStringLiteral("Ranging"),
    QStringLiteral("Through Mode"),
    QStringLiteral("APRS RX"),
    QStringLiteral("Analog APRS PTT Mode"),
    QStringLiteral("Digital APRS PTT Mode"),
    QStringLiteral("APRS Report Type"),
    QStringLiteral("Digital APRS Report Channel"),
    QStringLiteral("Correct Frequency[Hz]"),
    QStringLiteral("SMS Confirmation"),
    QStringLiteral("Exclude channel from roaming"),
    QStringLiteral("DMR MODE"),
    QStringLiteral("DataACK Disable"),
    QStringLiteral("R5toneBot"),
    QStringLiteral("R5ToneEot"),
    QStringLiteral("Auto Scan"),
    QStringLiteral("Ana Aprs Mute"),
    QStringLiteral("Send Talker Alias"),
    QStringLiteral("AnaAprsTxPath"),
    QStringLiteral("ARC4"),
    QStringLiteral("ex_emg_kind"),
};

namespace {

const QString kOff = QStringLiteral("Off");

// The cells of an analog channel the CPS fills the same for every one (its own defaults for a
// new channel).
const QHash<QString, QString>& Defaults() {
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("Contact"), QStringLiteral("Contact 1")},
        {QStringLiteral("Contact Call Type"), QStringLiteral("Group Call")},
        {QStringLiteral("Contact TG/DMR ID"), QStringLiteral("1")},
        {QStringLiteral("Radio ID"), QString()},
        {QStringLiteral("Busy Lock/TX Permit"), kOff},
        {QStringLiteral("Optional Signal"), kOff},
        {QStringLiteral("DTMF ID"), QStringLiteral("1")},
        {QStringLiteral("2Tone ID"), QStringLiteral("1")},
        {QStringLiteral("5Tone ID"), QStringLiteral("1")},
        {QStringLiteral("PTT ID"), kOff},
        {QStringLiteral("Color Code"), QStringLiteral("1")},
        {QStringLiteral("Slot"), QStringLiteral("1")},
        {QStringLiteral("Scan List"), QStringLiteral("None")},
        {QStringLiteral("Receive Group List"), QStringLiteral("None")},
        {QStringLiteral("Reverse"), kOff},
        {QStringLiteral("Simplex TDMA"), kOff},
        {QStringLiteral("Slot Suit"), kOff},
        {QStringLiteral("AES Digital Encryption"), QStringLiteral("Normal Encryption")},
        {QStringLiteral("Digital Encryption"), kOff},
        {QStringLiteral("Call Confirmation"), kOff},
        {QStringLiteral("Talk Around(Simplex)"), kOff},
        {QStringLiteral("Work Alone"), kOff},
        {QStringLiteral("Custom CTCSS"), QStringLiteral("251.1")},
        {QStringLiteral("2TONE Decode"), QStringLiteral("0")},
        {QStringLiteral("Ranging"), kOff},
        {QStringLiteral("Through Mode"), kOff},
        {QStringLiteral("APRS RX"), kOff},
        {QStringLiteral("Analog APRS PTT Mode"), kOff},
        {QStringLiteral("Digital APRS PTT Mode"), kOff},
        {QStringLiteral("APRS Report Type"), kOff},
        {QStringLiteral("Digital APRS Report Channel"), QStringLiteral("1")},
        {QStringLiteral("Correct Frequency[Hz]"), QStringLiteral("0")},
        {QStringLiteral("SMS Confirmation"), kOff},
    };
    return defaults;
}

TranslatedExport::Row RowOf(const ChirpCsv::Exported& memory) {
    const auto field = [&memory](const char* column) { return memory.Field(column); };
    const QString mode = field("Mode");
    if (mode != QStringLiteral("FM") && mode != QStringLiteral("NFM"))
        return {{},
                QCoreApplication::translate("AnytoneCsv",
                                            "Anytone's analog channels are FM or narrow FM, not %1")
                    .arg(mode),
                {}};
    const std::optional<std::pair<CpsTones::Side, CpsTones::Side>> tones =
        CpsTones::SidesOf(memory);
    if (!tones)
        return {{},
                QCoreApplication::translate(
                    "AnytoneCsv", "Anytone has no columns for its tone %1 (a reverse tone squelch)")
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
    const std::optional<QString> transmitText = TranslatedExport::FiveDecimals(transmit);
    if (!receiveText || !transmitText)
        return {{},
                QCoreApplication::translate(
                    "AnytoneCsv", "Anytone keeps a frequency to 10 Hz, five decimals of MHz"),
                {}};
    QHash<QString, QString> cells = Defaults();
    cells.insert(QStringLiteral("No."), QString::number(memory.channel));
    cells.insert(QStringLiteral("Channel Name"), field("Name"));
    cells.insert(QStringLiteral("Receive Frequency"), *receiveText);
    // A channel received only transmits nowhere: PTT Prohibit, its transmit frequency its own.
    cells.insert(QStringLiteral("Transmit Frequency"),
                 duplex == QStringLiteral("off") ? *receiveText : *transmitText);
    cells.insert(QStringLiteral("PTT Prohibit"),
                 duplex == QStringLiteral("off") ? QStringLiteral("On") : kOff);
    cells.insert(QStringLiteral("Channel Type"), QStringLiteral("A-Analog"));
    cells.insert(QStringLiteral("Transmit Power"), QStringLiteral("Low"));
    cells.insert(QStringLiteral("Band Width"),
                 mode == QStringLiteral("NFM") ? QStringLiteral("12.5K") : QStringLiteral("25K"));
    cells.insert(QStringLiteral("CTCSS/DCS Encode"), CpsTones::CellOf(tones->first, kOff));
    cells.insert(QStringLiteral("CTCSS/DCS Decode"), CpsTones::CellOf(tones->second, kOff));
    cells.insert(QStringLiteral("Squelch Mode"), tones->second.kind == CpsTones::Side::Kind::None
                                                     ? QStringLiteral("Carrier")
                                                     : QStringLiteral("CTCSS/DCS"));
    TranslatedExport::Row row;
    for (const QString& column : Columns)
        row.fields << cells.value(column, QStringLiteral("0"));
    QStringList without;
    if (const QString power = field("Power"); !power.isEmpty())
        without << QCoreApplication::translate(
                       "AnytoneCsv", "its power %1 (Low is written: Anytone names its own levels)")
                       .arg(power);
    if (field("Skip") != QStringLiteral("S"))
        without << QCoreApplication::translate(
            "AnytoneCsv", "its scanning (Anytone's scan lists are a file of their own)");
    if (!field("Comment").isEmpty())
        without << QCoreApplication::translate("AnytoneCsv",
                                               "its comment (Anytone has no column for one)");
    row.without = without.join(QStringLiteral(", "));
    return row;
}

// Anytone's rows in CHIRP's columns.
class Rows : public ChirpCsv::Translation {
public:
    explicit Rows(const QString& path) : m_path(path) {}

    QStringList Header(const QStringList& fields) override {
        for (int at = 0; at < fields.size(); ++at)
            m_column.insert(fields.at(at).trimmed(), at);
        for (const char* column : {"Receive Frequency", "Transmit Frequency"})
            m_needed = std::max(m_needed, m_column.value(QLatin1String(column), -1) + 1);
        return {QStringLiteral("Location"),
                QStringLiteral("Name"),
                QStringLiteral("Frequency"),
                QStringLiteral("Duplex"),
                QStringLiteral("Offset"),
                QStringLiteral("Tone"),
                QStringLiteral("rToneFreq"),
                QStringLiteral("cToneFreq"),
                QStringLiteral("DtcsCode"),
                QStringLiteral("DtcsPolarity"),
                QStringLiteral("RxDtcsCode"),
                QStringLiteral("CrossMode"),
                QStringLiteral("Mode"),
                QStringLiteral("Power"),
                QString::fromLatin1(ChirpCsv::DroppedColumn)};
    }

    std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) override {
        m_refusal.clear();
        if (fields.size() < m_needed)
            throw CsvText::ShortRow(m_path, lineNumber, fields.size());
        const auto value = [this, &fields](const char* column) {
            return fields.value(m_column.value(QLatin1String(column), -1)).trimmed();
        };
        const QString receive = value("Receive Frequency");
        if (receive.isEmpty())
            return std::nullopt;
        const QString type = value("Channel Type");
        if (type == QStringLiteral("D-Digital") || type == QStringLiteral("D+A TX D"))
            m_refusal = QCoreApplication::translate(
                "AnytoneCsv", "a digital (DMR) channel: the plan holds analog channels");
        const QString prohibit = m_column.contains(QStringLiteral("PTT Prohibit"))
                                     ? value("PTT Prohibit")
                                     : value("TX Prohibit");
        const auto [duplex, offset] =
            prohibit == QStringLiteral("On")
                ? std::pair{QStringLiteral("off"), QString()}
                : TranslatedExport::DuplexOf(receive, value("Transmit Frequency"));
        const std::optional<CpsTones::Side> sent =
            CpsTones::SideOf(value("CTCSS/DCS Encode"), kOff);
        const std::optional<CpsTones::Side> expected =
            CpsTones::SideOf(value("CTCSS/DCS Decode"), kOff);
        CpsTones::ChirpTone tone;
        if (sent && expected) {
            tone = CpsTones::ChirpOf(*sent, *expected);
        } else { // as CHIRP's rules then refuse it, by its text
            tone = CpsTones::ChirpOf({}, {});
            tone[0] = QStringLiteral("Tone");
            tone[1] = sent ? value("CTCSS/DCS Decode") : value("CTCSS/DCS Encode");
        }
        const QString width = value("Band Width");
        const QString mode = width == QStringLiteral("12.5K") ? QStringLiteral("NFM")
                             : width == QStringLiteral("25K") ? QStringLiteral("FM")
                                                              : width;
        // A busy lock (Channel Free, Different CDT) the plan cannot hold: the preview tells it.
        const QString busyLock = value("Busy Lock/TX Permit");
        const QString dropped =
            busyLock.isEmpty() || busyLock == kOff
                ? QString()
                : QCoreApplication::translate("AnytoneCsv", "busy lock %1").arg(busyLock);
        return QStringList{value("No."), value("Channel Name"), receive, duplex, offset}
               << QStringList(tone.begin(), tone.end()) << mode << value("Transmit Power")
               << dropped;
    }

    QString Refusal() const override { return m_refusal; }

private:
    QString m_path;
    QHash<QString, int> m_column;
    int m_needed = 0;
    QString m_refusal;
};

} // namespace

bool IsAnytoneCsv(const QString& path) {
    return CsvText::HeaderHas(path, {"Channel Name", "Receive Frequency", "Channel Type"});
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    Rows rows(path);
    return ChirpCsv::Read(path, reading, progress, rows);
}

FileKind::Written Write(const QStringList& entries, const QList<ChannelDetails>& details,
                        const Services::Reading& reading, const QString& path) {
    return TranslatedExport::Write(
        {Columns, true, QCoreApplication::translate("AnytoneCsv", "power, scanning or comment"),
         RowOf},
        entries, details, reading, path);
}

} // namespace AnytoneCsv
