#include "formats/CpsTones.h"

#include <QRegularExpression>

namespace CpsTones {

namespace {

const QString kDefaultTone = QStringLiteral("88.5"); // chirp_common.Memory's defaults
const QString kDefaultCode = QStringLiteral("023");

Side Ctcss(const QString& tone) {
    return {Side::Kind::Ctcss, tone, false};
}

Side Dcs(const QString& code, QChar polarity) {
    return {Side::Kind::Dcs, code, polarity == u'R'};
}

QChar PolarityOf(const Side& side) {
    return side.kind == Side::Kind::Dcs && side.inverted ? u'R' : u'N';
}

} // namespace

std::optional<Side> SideOf(const QString& cell, const QString& none) {
    const QString text = cell.trimmed();
    if (text.isEmpty() || text.compare(none, Qt::CaseInsensitive) == 0)
        return Side{};
    static const QRegularExpression dcs(QStringLiteral("^D([0-7]{3})([NI])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = dcs.match(text); match.hasMatch())
        return Side{Side::Kind::Dcs, match.captured(1),
                    match.captured(2).compare(QStringLiteral("I"), Qt::CaseInsensitive) == 0};
    static const QRegularExpression ctcss(QStringLiteral("^[0-9]{2,3}[.,][0-9]$"));
    if (ctcss.match(text).hasMatch())
        return Ctcss(QString(text).replace(u',', u'.'));
    return std::nullopt;
}

QString CellOf(const Side& side, const QString& none) {
    switch (side.kind) {
    case Side::Kind::None:
        return none;
    case Side::Kind::Ctcss:
        return side.value;
    case Side::Kind::Dcs:
        return u'D' + side.value + (side.inverted ? u'I' : u'N');
    }
    return none;
}

ChirpTone ChirpOf(const Side& sent, const Side& expected) {
    using Kind = Side::Kind;
    ChirpTone tone = {QString(),
                      kDefaultTone,
                      kDefaultTone,
                      kDefaultCode,
                      QStringLiteral("NN"),
                      kDefaultCode,
                      QStringLiteral("Tone->Tone")};
    QString& mode = tone[0];
    QString& rTone = tone[1];
    QString& cTone = tone[2];
    QString& code = tone[3];
    QString& polarity = tone[4];
    QString& rxCode = tone[5];
    QString& cross = tone[6];
    if (sent.kind == Kind::None && expected.kind == Kind::None)
        return tone;
    if (sent.kind == Kind::Ctcss && expected.kind == Kind::None) {
        mode = QStringLiteral("Tone");
        rTone = sent.value;
        return tone;
    }
    if (sent.kind == Kind::Ctcss && expected == sent) {
        mode = QStringLiteral("TSQL");
        rTone = cTone = sent.value;
        return tone;
    }
    polarity = QString(PolarityOf(sent)) + PolarityOf(expected);
    if (sent.kind == Kind::Dcs && expected.kind == Kind::Dcs && sent.value == expected.value) {
        mode = QStringLiteral("DTCS");
        code = sent.value;
        return tone;
    }
    mode = QStringLiteral("Cross");
    const auto word = [](Kind kind) {
        return kind == Kind::Ctcss ? QStringLiteral("Tone")
               : kind == Kind::Dcs ? QStringLiteral("DTCS")
                                   : QString();
    };
    cross = word(sent.kind) + QStringLiteral("->") + word(expected.kind);
    if (sent.kind == Kind::Ctcss)
        rTone = sent.value;
    if (sent.kind == Kind::Dcs)
        code = sent.value;
    if (expected.kind == Kind::Ctcss)
        cTone = expected.value;
    if (expected.kind == Kind::Dcs)
        rxCode = expected.value;
    return tone;
}

std::optional<std::pair<Side, Side>> SidesOf(const ChirpCsv::Exported& memory) {
    const auto field = [&memory](const char* column) { return memory.Field(column); };
    const QString mode = field("Tone");
    const QString polarity = field("DtcsPolarity").leftJustified(2, u'N');
    if (mode.isEmpty())
        return std::pair<Side, Side>{};
    if (mode == QStringLiteral("Tone"))
        return std::pair<Side, Side>{Ctcss(field("rToneFreq")), {}};
    if (mode == QStringLiteral("TSQL"))
        return std::pair<Side, Side>{Ctcss(field("cToneFreq")), Ctcss(field("cToneFreq"))};
    if (mode == QStringLiteral("DTCS"))
        return std::pair<Side, Side>{Dcs(field("DtcsCode"), polarity.at(0)),
                                     Dcs(field("DtcsCode"), polarity.at(1))};
    if (mode != QStringLiteral("Cross"))
        return std::nullopt; // TSQL-R, DTCS-R
    const QStringList sides = field("CrossMode").split(QStringLiteral("->"));
    if (sides.size() != 2)
        return std::nullopt;
    const auto side = [&](const QString& word, bool sent) -> std::optional<Side> {
        if (word.isEmpty())
            return Side{};
        if (word == QStringLiteral("Tone"))
            return Ctcss(field(sent ? "rToneFreq" : "cToneFreq"));
        if (word == QStringLiteral("DTCS"))
            return Dcs(field(sent ? "DtcsCode" : "RxDtcsCode"), polarity.at(sent ? 0 : 1));
        return std::nullopt;
    };
    const std::optional<Side> sent = side(sides.at(0), true);
    const std::optional<Side> expected = side(sides.at(1), false);
    if (!sent || !expected)
        return std::nullopt;
    return std::pair<Side, Side>{*sent, *expected};
}

} // namespace CpsTones
