#include "formats/rtsystems/RtSystemsCsv.h"

#include "formats/chirp/ChirpRows.h"
#include "plan/ChannelPlan.h"
#include "plan/CsvText.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace RtSystemsCsv {

const QStringList Columns = {QStringLiteral("Channel Number"),
                             QStringLiteral("Receive Frequency"),
                             QStringLiteral("Transmit Frequency"),
                             QStringLiteral("Offset Frequency"),
                             QStringLiteral("Offset Direction"),
                             QStringLiteral("Operating Mode"),
                             QStringLiteral("Name"),
                             QStringLiteral("Tone Mode"),
                             QStringLiteral("CTCSS"),
                             QStringLiteral("DCS"),
                             QStringLiteral("Skip"),
                             QStringLiteral("Step"),
                             QStringLiteral("Mask"),
                             QStringLiteral("Comment"),
                             QStringLiteral("Half Dev")};

namespace {

// CHIRP's names for a memory's values and RT Systems' for the same, as RTCSVRadio maps them.
struct Term {
    const char* chirp;
    const char* rt;
};
constexpr Term kDuplexes[] = {{"", "Simplex"}, {"+", "Plus"}, {"-", "Minus"}, {"split", "Split"}};
constexpr Term kToneModes[] = {{"", "None"}, {"Tone", "Tone"}, {"TSQL", "T Sql"}, {"DTCS", "DCS"}};
// RT Systems writes "Scan" too for a channel scanned, and "On" for one skipped.
constexpr Term kSkips[] = {{"", "Off"}, {"S", "Skip"}, {"P", "P Scan"}, {"", "Scan"}, {"S", "On"}};

template <std::size_t N> std::optional<QString> RtOf(const Term (&terms)[N], const QString& chirp) {
    for (const Term& term : terms)
        if (chirp == QLatin1String(term.chirp))
            return QString::fromLatin1(term.rt);
    return std::nullopt;
}

// What CHIRP makes of RT Systems' value; a value it does not know stays as it is, for CHIRP's
// rules to refuse with its reason.
template <std::size_t N> QString ChirpOf(const Term (&terms)[N], const QString& rt) {
    for (const Term& term : terms)
        if (rt == QLatin1String(term.rt))
            return QString::fromLatin1(term.chirp);
    return rt;
}

// MHz as RT Systems writes it, five decimals, six where the frequency needs them.
QString Megahertz(qint64 hertz) {
    QString text = ChirpCsv::Frequency(hertz);
    if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

// An offset as RT Systems writes it: "600 kHz" below a megahertz, else "5.00000 MHz".
QString OffsetText(qint64 hertz) {
    if (hertz < 1'000'000 && hertz % 1000 == 0)
        return QStringLiteral("%1 kHz").arg(hertz / 1000);
    return Megahertz(hertz) + QStringLiteral(" MHz");
}

// A tuning step as RT Systems writes it: "12.5 kHz" of CHIRP's "12.50".
QString StepText(const QString& chirpStep) {
    return QString::number(chirpStep.toDouble()) + QStringLiteral(" kHz");
}

// What RT Systems writes of a memory, or why it cannot hold it.
struct Row {
    QStringList fields;
    QString cannot;
};
Row RowOf(const ChirpCsv::Exported& memory) {
    const auto field = [&memory](const char* column) { return memory.Field(column); };
    const QString duplex = field("Duplex");
    if (duplex == QStringLiteral("off"))
        return {{},
                QCoreApplication::translate(
                    "RtSystemsCsv", "it is received only, and RT Systems' CSV has no way to keep a "
                                    "radio from transmitting")};
    const QString mode = field("Mode");
    if (mode != QStringLiteral("FM") && mode != QStringLiteral("NFM") &&
        mode != QStringLiteral("AM"))
        return {{},
                QCoreApplication::translate("RtSystemsCsv",
                                            "RT Systems' CSV has no mode %1 (FM, narrow FM, AM)")
                    .arg(mode)};
    const QString tone = field("Tone");
    const std::optional<QString> toneMode = RtOf(kToneModes, tone);
    if (!toneMode ||
        (tone == QStringLiteral("DTCS") && field("DtcsPolarity") != QStringLiteral("NN")))
        return {
            {},
            QCoreApplication::translate(
                "RtSystemsCsv",
                "RT Systems' Tone Mode has no value for its tone %1 (it holds None, "
                "Tone, T Sql, and DCS of normal polarity)")
                .arg(ToneSquelch{tone, field("rToneFreq"), field("cToneFreq"), field("DtcsCode"),
                                 field("DtcsPolarity"), field("RxDtcsCode"), field("CrossMode")}
                         .Text())};
    const qint64 receive = Details::HertzOf(field("Frequency")).value_or(0);
    const qint64 offset = Details::HertzOf(field("Offset")).value_or(0);
    const qint64 transmit = duplex == QStringLiteral("+")       ? receive + offset
                            : duplex == QStringLiteral("-")     ? receive - offset
                            : duplex == QStringLiteral("split") ? offset
                                                                : receive;
    QHash<QString, QString> cells;
    cells.insert(QStringLiteral("Channel Number"), QString::number(memory.channel));
    cells.insert(QStringLiteral("Receive Frequency"), Megahertz(receive));
    cells.insert(QStringLiteral("Transmit Frequency"), Megahertz(transmit));
    cells.insert(QStringLiteral("Offset Frequency"),
                 duplex == QStringLiteral("+") || duplex == QStringLiteral("-") ? OffsetText(offset)
                                                                                : QString());
    cells.insert(QStringLiteral("Offset Direction"), *RtOf(kDuplexes, duplex));
    cells.insert(QStringLiteral("Operating Mode"),
                 mode == QStringLiteral("AM") ? QStringLiteral("AM") : QStringLiteral("FM"));
    cells.insert(QStringLiteral("Name"), field("Name"));
    cells.insert(QStringLiteral("Tone Mode"), *toneMode);
    // One tone, as RT Systems keeps it: the one sent, or under tone squelch the one expected.
    cells.insert(QStringLiteral("CTCSS"),
                 (tone == QStringLiteral("TSQL") ? field("cToneFreq") : field("rToneFreq")) +
                     QStringLiteral(" Hz"));
    cells.insert(QStringLiteral("DCS"), field("DtcsCode"));
    cells.insert(QStringLiteral("Skip"),
                 RtOf(kSkips, field("Skip")).value_or(QStringLiteral("Off")));
    cells.insert(QStringLiteral("Step"), StepText(field("TStep")));
    cells.insert(QStringLiteral("Mask"), QStringLiteral("Off"));
    cells.insert(QStringLiteral("Comment"), field("Comment"));
    cells.insert(QStringLiteral("Half Dev"),
                 mode == QStringLiteral("NFM") ? QStringLiteral("On") : QStringLiteral("Off"));
    Row row;
    for (const QString& column : Columns)
        row.fields << cells.value(column);
    return row;
}

} // namespace

int Write(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, const QString& path, LeftOut* leftOut) {
    LeftOut left;
    QList<QStringList> rows;
    for (const ChirpCsv::Exported& memory :
         ChirpCsv::Memories(entries, details, reading, &left.channels)) {
        const Row row = RowOf(memory);
        if (!row.cannot.isEmpty()) {
            left.channels.append({memory.channel, memory.text, row.cannot});
            continue;
        }
        rows << row.fields;
        if (memory.Field("Tone") == QStringLiteral("DTCS") ||
            memory.Field("Mode") == QStringLiteral("NFM"))
            left.chirpCannotRead.append(
                {memory.channel, memory.text,
                 memory.Field("Tone") == QStringLiteral("DTCS")
                     ? QCoreApplication::translate(
                           "RtSystemsCsv",
                           "its DCS row: CHIRP's reader of RT Systems files refuses "
                           "DCS, so CHIRP cannot read this row of the file")
                     : QCoreApplication::translate(
                           "RtSystemsCsv",
                           "its Half Dev On (narrow FM): CHIRP's reader of RT Systems "
                           "files reads it as a mode no memory takes, so CHIRP cannot "
                           "read this row of the file")});
        if (const QString power = memory.Field("Power"); !power.isEmpty())
            left.settings.append(
                {memory.channel, memory.text,
                 QCoreApplication::translate("RtSystemsCsv", "its power %1: RT Systems names a "
                                                             "radio's own power levels, not watts")
                     .arg(power)});
    }
    std::sort(left.channels.begin(), left.channels.end(),
              [](const ChirpCsv::Skipped& a, const ChirpCsv::Skipped& b) {
                  return a.channel < b.channel;
              });
    if (leftOut)
        *leftOut = left;
    if (rows.isEmpty())
        return 0;
    TextFileWriter file(path);
    file.Write(Columns.join(u',').toUtf8() + "\r\n");
    for (const QStringList& row : rows)
        file.Write(CsvText::Record(row).toUtf8() + "\r\n");
    file.Commit();
    return int(rows.size());
}

namespace {

constexpr QLatin1String kReceive("Receive Frequency");

// RT Systems' rows in CHIRP's columns, as RTCSVRadio reads them.
class Rows : public ChirpCsv::Translation {
public:
    explicit Rows(const QString& path) : m_path(path) {}

    QStringList Header(const QStringList& fields) override {
        for (int at = 0; at < fields.size(); ++at)
            m_column.insert(fields.at(at).trimmed(), at);
        m_numbered = m_column.contains(QStringLiteral("Channel Number"));
        m_readAt.assign(std::size_t(fields.size()), -1);
        for (int read = 0; read < int(std::size(kRead)); ++read)
            if (const int at = m_column.value(QLatin1String(kRead[read]), -1); at >= 0)
                m_readAt[std::size_t(at)] = read;
        m_needed = 0;
        for (const char* column :
             {"Receive Frequency", "Transmit Frequency", "Offset Frequency", "Offset Direction"})
            m_needed = std::max<qsizetype>(m_needed, m_column.value(QLatin1String(column), -1) + 1);
        return kChirpColumns;
    }

    std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) override {
        ++m_rows;
        if (fields.size() < m_needed)
            throw CsvText::ShortRow(m_path, lineNumber, fields.size());
        const auto value = [this, &fields](const char* column) {
            return fields.value(m_column.value(QLatin1String(column), -1)).trimmed();
        };
        const QString receive = Plain(value("Receive Frequency"));
        if (receive.isEmpty() || value("Mask") == QStringLiteral("On"))
            return std::nullopt; // an empty channel
        const auto [duplex, offset] =
            TransmitOf(receive, value("Offset Direction"), Plain(value("Transmit Frequency")),
                       value("Offset Frequency"));
        QString mode = value("Operating Mode");
        const QString halfDeviation =
            value("Half Dev").isEmpty() ? value("Half Deviation") : value("Half Dev");
        if (mode == QStringLiteral("FM Narrow") ||
            (mode == QStringLiteral("FM") &&
             (halfDeviation == QStringLiteral("On") || halfDeviation == QStringLiteral("Y"))))
            mode = QStringLiteral("NFM");
        const QString ctcss = value("CTCSS").section(u' ', 0, 0);
        const QString channel = m_numbered ? value("Channel Number") : QString::number(m_rows);
        return QStringList{channel,
                           value("Name"),
                           receive,
                           duplex,
                           offset,
                           ChirpOf(kToneModes, value("Tone Mode")),
                           ctcss,
                           ctcss,
                           value("DCS"),
                           ChirpOf(kSkips, value("Skip")),
                           mode,
                           value("Tx Power"),
                           fields.value(m_column.value(QStringLiteral("Comment"), -1))};
    }

    // Row's work on the bytes of a row of ASCII without quotes (a field then holds no comma,
    // quote or line break, so the fields are cut where the commas stand and need no quotes in
    // the record made of them) whose direction needs no arithmetic (simplex or split); any
    // other row goes through Row, which also tells a short row.
    Quick QuickRow(QByteArrayView record, QByteArray& translated) override {
        std::string_view cells[std::size(kRead)] = {};
        const char* at = record.data();
        const char* const end = at + record.size();
        unsigned char high = 0;
        qsizetype field = 0;
        for (;; ++field) {
            const char* const start = at;
            while (at < end && *at != ',')
                high |= static_cast<unsigned char>(*at++);
            if (std::size_t(field) < m_readAt.size() && m_readAt[std::size_t(field)] >= 0)
                cells[m_readAt[std::size_t(field)]] = {start, std::size_t(at - start)};
            if (at == end)
                break;
            ++at; // past the comma
        }
        ++field; // the last one
        if ((high & 0x80) != 0)
            return Quick::NotSo;
        if (field < m_needed)
            return Quick::NotSo;
        const auto value = [&cells](Read read) { return ChirpCsv::Rows::TrimmedView(cells[read]); };
        const std::string_view receive = PlainView(value(kReceiveAt));
        if (receive.empty() || value(kMaskAt) == "On") {
            ++m_rows;
            return Quick::NoMemory;
        }
        const std::string_view direction = value(kDirectionAt);
        const std::string_view transmit = PlainView(value(kTransmitAt));
        std::string_view duplex;
        std::string_view offset;
        if (direction == "Split") {
            duplex = "split";
            offset = transmit;
        } else if ((direction != "Simplex" && !direction.empty()) ||
                   (!transmit.empty() && transmit != receive)) {
            return Quick::NotSo; // an offset to work out, or a transmit frequency of its own
        }
        ++m_rows;
        std::string_view mode = value(kModeAt);
        const std::string_view halfDeviation =
            value(kHalfDevAt).empty() ? value(kHalfDeviationAt) : value(kHalfDevAt);
        if (mode == "FM Narrow" ||
            (mode == "FM" && (halfDeviation == "On" || halfDeviation == "Y")))
            mode = "NFM";
        std::string_view ctcss = value(kCtcssAt);
        ctcss = ctcss.substr(0, ctcss.find(' '));
        char number[24];
        const std::string_view location =
            m_numbered ? value(kChannelAt)
                       : std::string_view(
                             number,
                             std::size_t(std::to_chars(number, number + sizeof number, m_rows).ptr -
                                         number));
        const std::string_view fields[] = {location,
                                           value(kNameAt),
                                           receive,
                                           duplex,
                                           offset,
                                           ChirpOfView(kToneModes, value(kToneModeAt)),
                                           ctcss,
                                           ctcss,
                                           value(kDcsAt),
                                           ChirpOfView(kSkips, value(kSkipAt)),
                                           mode,
                                           value(kPowerAt),
                                           cells[kCommentAt]};
        // One resize and a copy of each field: the buffer is kept for the next row.
        qsizetype size = qsizetype(std::size(fields)) - 1;
        for (const std::string_view text : fields)
            size += qsizetype(text.size());
        translated.resize(size);
        char* out = translated.data();
        for (std::size_t at = 0; at < std::size(fields); ++at) {
            if (at > 0)
                *out++ = ',';
            if (!fields[at].empty())
                std::memcpy(out, fields[at].data(), fields[at].size());
            out += fields[at].size();
        }
        return Quick::Translated;
    }

private:
    // The columns QuickRow reads, by their place in this list.
    enum Read {
        kChannelAt,
        kReceiveAt,
        kTransmitAt,
        kDirectionAt,
        kModeAt,
        kHalfDevAt,
        kHalfDeviationAt,
        kNameAt,
        kToneModeAt,
        kCtcssAt,
        kDcsAt,
        kSkipAt,
        kMaskAt,
        kPowerAt,
        kCommentAt
    };
    static constexpr const char* kRead[] = {"Channel Number",
                                            "Receive Frequency",
                                            "Transmit Frequency",
                                            "Offset Direction",
                                            "Operating Mode",
                                            "Half Dev",
                                            "Half Deviation",
                                            "Name",
                                            "Tone Mode",
                                            "CTCSS",
                                            "DCS",
                                            "Skip",
                                            "Mask",
                                            "Tx Power",
                                            "Comment"};

    static std::string_view PlainView(std::string_view megahertz) {
        constexpr std::string_view unit = " MHz";
        if (megahertz.size() >= unit.size() &&
            megahertz.substr(megahertz.size() - unit.size()) == unit)
            return ChirpCsv::Rows::TrimmedView(megahertz.substr(0, megahertz.size() - unit.size()));
        return megahertz;
    }
    template <std::size_t N>
    static std::string_view ChirpOfView(const Term (&terms)[N], std::string_view rt) {
        for (const Term& term : terms)
            if (rt == term.rt)
                return term.chirp;
        return rt;
    }

    inline static const QStringList kChirpColumns = {
        QStringLiteral("Location"),  QStringLiteral("Name"),      QStringLiteral("Frequency"),
        QStringLiteral("Duplex"),    QStringLiteral("Offset"),    QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"), QStringLiteral("cToneFreq"), QStringLiteral("DtcsCode"),
        QStringLiteral("Skip"),      QStringLiteral("Mode"),      QStringLiteral("Power"),
        QStringLiteral("Comment")};

    // CHIRP's duplex and offset of a row. The direction and the offset say where the radio
    // transmits; where the row names a transmit frequency they do not reach (an offset missing
    // or unreadable, the other direction), the named frequency is taken as a split: a radio
    // never transmits where the file does not say.
    static std::pair<QString, QString> TransmitOf(const QString& receive, const QString& direction,
                                                  const QString& transmit, const QString& offset) {
        const QString duplex = ChirpOf(kDuplexes, direction);
        const std::optional<qint64> from = Details::HertzOf(receive);
        const std::optional<qint64> to = Details::HertzOf(transmit);
        if (duplex == QStringLiteral("split"))
            return {duplex, transmit};
        if (duplex != QStringLiteral("+") && duplex != QStringLiteral("-")) {
            if (from && to && *to != *from) // "Simplex" beside a transmit frequency of its own
                return {QStringLiteral("split"), transmit};
            return {duplex, QString()};
        }
        const qint64 sign = duplex == QStringLiteral("+") ? 1 : -1;
        std::optional<qint64> apart = HertzOf(offset);
        if (!to) // only the offset says it: as the file has it (CHIRP's rules refuse a bad one)
            return {duplex, apart ? Details::MegahertzText(*apart) : offset};
        if (from && !apart && (*to - *from) * sign > 0)
            apart = (*to - *from) * sign; // the offset left out, the direction agreeing
        if (from && apart && *from + sign * *apart == *to)
            return {duplex, Details::MegahertzText(*apart)};
        return {QStringLiteral("split"), transmit};
    }

    // A frequency in MHz without its unit: "146.52000" of "146.52000" or "146.52000 MHz".
    static QString Plain(const QString& megahertz) {
        return megahertz.endsWith(QStringLiteral(" MHz")) ? megahertz.chopped(4).trimmed()
                                                          : megahertz;
    }
    // Hertz of an offset: "600 kHz", "5.00000 MHz" or MHz without a unit.
    static std::optional<qint64> HertzOf(const QString& text) {
        if (text.endsWith(QStringLiteral(" kHz"))) {
            const std::optional<qint64> thousands = Details::HertzOf(text.chopped(4).trimmed());
            if (thousands && *thousands % 1000 == 0)
                return *thousands / 1000;
            return std::nullopt;
        }
        return Details::HertzOf(Plain(text));
    }

    QString m_path;
    QHash<QString, int> m_column;
    bool m_numbered = false;   // the file has a "Channel Number" column
    std::vector<int> m_readAt; // for each field of the header, the column QuickRow reads there
    qsizetype m_needed = 0;
    qint64 m_rows = 0;
};

} // namespace

bool IsRtSystemsCsv(const QString& path) {
    for (const QString& line : CsvText::FirstLines(path)) {
        if (line.trimmed().isEmpty())
            continue;
        for (const QString& name : CsvText::Fields(line))
            if (name.trimmed() == kReceive)
                return true;
        return false;
    }
    return false;
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    Rows rows(path);
    return ChirpCsv::Read(path, reading, progress, rows);
}

} // namespace RtSystemsCsv
