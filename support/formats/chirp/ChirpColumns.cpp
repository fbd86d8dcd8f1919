// CHIRP's CSV columns: a CHIRP CSV told by them, and where the fields of a channel go in them. The
// meanings are those of CHIRP's CSV schema (its generic CSV radio, chirp/drivers/generic_csv.py);
// a new memory's values are chirp_common.Memory's defaults.

#include "formats/chirp/ChirpCsv.h"

#include "plan/CsvText.h"

namespace ChirpCsv {

const QStringList Columns = {

    QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
    QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
    QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
    QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
    QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
    QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
    QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE")};

namespace {

// Each field of the channel's table that CHIRP holds in a column of its own, by its key. The
// duplex and offset, receive only and the pair have none: they are written from the channel
// resolved, in Duplex and Offset, as the rule lets them.
struct FieldColumn {
    const char* key;
    const char* column;
};
constexpr FieldColumn kFieldColumns[] = {
    {"name", "Name"},
    {"mode", "Mode"},
    {"tone", "Tone"},
    {"rtone", "rToneFreq"},
    {"ctone", "cToneFreq"},
    {"dtcs", "DtcsCode"},
    {"polarity", "DtcsPolarity"},
    {"rxdtcs", "RxDtcsCode"},
    {"cross", "CrossMode"},
    {"power", "Power"},
    {"skip", "Skip"},
    {"comment", "Comment"},
};

} // namespace

QString ColumnOf(const ChannelField& field) {
    for (const FieldColumn& row : kFieldColumns)
        if (field.key == QLatin1String(row.key))
            return QString::fromLatin1(row.column);
    return QString();
}

QString NewMemoryOf(const ChannelField& field) {
    // A new memory is FM, with no tone squelch but its tones and codes at their defaults.
    static const ChannelDetails newMemory = [] {
        ChannelDetails details;
        details.mode = ChannelDetails::Mode::FM;
        details.squelch = ToneSquelch();
        return details;
    }();
    return field.text(newMemory);
}

// A CHIRP CSV is told by its header's columns: its first line that is neither blank nor a
// comment names Location and Frequency.
bool IsChirpCsv(const QString& path) {
    for (const QString& line : CsvText::FirstLines(path)) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList header = CsvText::Fields(line);
        for (QString& name : header)
            name = name.trimmed();
        return header.contains(QStringLiteral("Location")) &&
               header.contains(QStringLiteral("Frequency"));
    }
    return false;
}

} // namespace ChirpCsv
