#include "formats/DirectoryRows.h"

#include "plan/CsvText.h"

#include <QRegularExpression>

namespace DirectoryRows {

std::optional<CpsTones::Side> ToneOf(const QString& cell) {
    QString text = cell.trimmed();
    if (text.isEmpty() || text.compare(QStringLiteral("CSQ"), Qt::CaseInsensitive) == 0)
        return CpsTones::Side{};
    static const QRegularExpression dpl(QStringLiteral("^D?([0-7]{3})\\s*(DPL|[NI])?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pl(QStringLiteral("^([0-9]{2,3}\\.[0-9])\\s*(PL)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = pl.match(text); match.hasMatch())
        return CpsTones::Side{CpsTones::Side::Kind::Ctcss, match.captured(1), false};
    if (const QRegularExpressionMatch match = dpl.match(text);
        match.hasMatch() && (text.startsWith(u'D', Qt::CaseInsensitive) || match.hasCaptured(2)))
        return CpsTones::Side{CpsTones::Side::Kind::Dcs, match.captured(1),
                              match.captured(2).compare(QStringLiteral("I"), Qt::CaseInsensitive) ==
                                  0};
    return std::nullopt;
}

QStringList Rows::Header(const QStringList& fields) {
    for (int at = 0; at < fields.size(); ++at)
        m_column.insert(fields.at(at).trimmed(), at);
    return {
        QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
        QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"),         QStringLiteral("Comment")};
}

void Rows::Begin(const QStringList& fields, qint64 lineNumber,
                 std::initializer_list<const char*> needed) {
    m_fields = fields;
    m_refusal.clear();
    for (const char* column : needed)
        if (m_column.value(QLatin1String(column), -1) >= fields.size())
            throw CsvText::ShortRow(m_path, lineNumber, fields.size());
}

QString Rows::Value(const char* column) const {
    return m_fields.value(m_column.value(QLatin1String(column), -1)).trimmed();
}

QStringList Rows::Memory(const QString& name, const QString& frequency, const QString& duplex,
                         const QString& offset, const QString& sent, const QString& expected,
                         const QString& mode, const QString& comment) {
    const std::optional<CpsTones::Side> sentSide = ToneOf(sent);
    const std::optional<CpsTones::Side> expectedSide = ToneOf(expected);
    CpsTones::ChirpTone tone = CpsTones::ChirpOf(sentSide.value_or(CpsTones::Side{}),
                                                 expectedSide.value_or(CpsTones::Side{}));
    if (!sentSide || !expectedSide) { // as CHIRP's rules then refuse it, by its text
        tone[0] = QStringLiteral("Tone");
        tone[1] = sentSide ? expected : sent;
    }
    return QStringList{QString::number(++m_rows), Details::HeldName(name).trimmed(), frequency,
                       duplex, offset}
           << QStringList(tone.begin(), tone.end()) << mode
           << Details::HeldLine(comment, ChannelDetails::CommentLength);
}

} // namespace DirectoryRows
