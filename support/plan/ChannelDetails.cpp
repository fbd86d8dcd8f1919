#include "plan/ChannelDetails.h"

const QList<ToneField>& ToneFields() {
    static const QList<ToneField> fields = {
        {"tone", "Tone", &ToneSquelch::mode},
        {"rtone", "rToneFreq", &ToneSquelch::rToneFreq},
        {"ctone", "cToneFreq", &ToneSquelch::cToneFreq},
        {"dtcs", "DtcsCode", &ToneSquelch::dtcsCode},
        {"polarity", "DtcsPolarity", &ToneSquelch::dtcsPolarity},
        {"rxdtcs", "RxDtcsCode", &ToneSquelch::rxDtcsCode},
        {"cross", "CrossMode", &ToneSquelch::crossMode},
    };
    return fields;
}

bool ToneSquelch::operator==(const ToneSquelch& other) const {
    for (const ToneField& field : ToneFields())
        if (this->*field.value != other.*field.value)
            return false;
    return true;
}

QString ToneSquelch::Text() const {
    if (mode == QStringLiteral("Tone") || mode == QStringLiteral("TSQL-R"))
        return QStringLiteral("%1 %2 Hz").arg(mode, rToneFreq);
    if (mode == QStringLiteral("TSQL"))
        return QStringLiteral("%1 %2 Hz").arg(mode, cToneFreq);
    if (mode == QStringLiteral("DTCS") || mode == QStringLiteral("DTCS-R"))
        return QStringLiteral("%1 %2 %3").arg(mode, dtcsCode, dtcsPolarity);
    return QStringLiteral("Cross %1 (%2 Hz, %3 Hz, DCS %4/%5 %6)")
        .arg(crossMode, rToneFreq, cToneFreq, dtcsCode, rxDtcsCode, dtcsPolarity);
}

bool ChannelDetails::operator==(const ChannelDetails& other) const {
    return name == other.name && mode == other.mode && squelch == other.squelch &&
           receiveOnly == other.receiveOnly && pairChosen == other.pairChosen && kept == other.kept;
}

namespace Details {

std::optional<ChannelDetails::Mode> ModeOf(const QString& text) {
    for (const auto mode :
         {ChannelDetails::Mode::FM, ChannelDetails::Mode::NFM, ChannelDetails::Mode::AM})
        if (ModeText(mode) == text)
            return mode;
    return std::nullopt;
}

std::optional<QString> CheckName(const QString& name) {
    if (name.size() > ChannelDetails::NameLength)
        return QStringLiteral("the name has %1 characters, more than %2")
            .arg(name.size())
            .arg(ChannelDetails::NameLength);
    if (!name.isValidUtf16())
        return QStringLiteral("the name is not text (a lone surrogate)");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return QStringLiteral("the name holds a control character");
    return std::nullopt;
}

QString HeldName(const QString& typed) {
    QString held;
    for (const QChar c : typed)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
            c.category() != QChar::Separator_Paragraph)
            held += c;
    held = held.left(ChannelDetails::NameLength);
    if (!held.isEmpty() && held.back().isHighSurrogate()) // never half a character
        held.chop(1);
    return held;
}

// The tone squelch as CHIRP knows it (chirp_common: TONE_MODES, TONES, DTCS_CODES,
// CROSS_MODES).
const QStringList& ToneModes() {
    static const QStringList modes = {QStringLiteral("Tone"),   QStringLiteral("TSQL"),
                                      QStringLiteral("DTCS"),   QStringLiteral("DTCS-R"),
                                      QStringLiteral("TSQL-R"), QStringLiteral("Cross")};
    return modes;
}

const QStringList& CtcssTones() {
    static const QStringList tones = [] {
        QStringList list;
        for (const int tenths :
             {670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
              1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
              1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
              1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541})
            list << QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        return list;
    }();
    return tones;
}

const QStringList& DcsCodes() {
    static const QStringList codes = [] {
        QStringList list;
        for (const int code :
             {23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,
              74,  114, 115, 116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162,
              165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246, 251, 252, 255,
              261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351,
              356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455,
              462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
              627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754})
            list << QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
        return list;
    }();
    return codes;
}

const QStringList& Polarities() {
    static const QStringList polarities = {QStringLiteral("NN"), QStringLiteral("NR"),
                                           QStringLiteral("RN"), QStringLiteral("RR")};
    return polarities;
}

const QStringList& CrossModes() {
    static const QStringList modes = {QStringLiteral("Tone->Tone"), QStringLiteral("DTCS->"),
                                      QStringLiteral("->DTCS"),     QStringLiteral("Tone->DTCS"),
                                      QStringLiteral("DTCS->Tone"), QStringLiteral("->Tone"),
                                      QStringLiteral("DTCS->DTCS"), QStringLiteral("Tone->")};
    return modes;
}

std::optional<QString> CheckSquelch(const ToneSquelch& squelch) {
    if (!ToneModes().contains(squelch.mode))
        return QStringLiteral("tone mode \"%1\" is not one CHIRP knows").arg(squelch.mode);
    for (const QString* tone : {&squelch.rToneFreq, &squelch.cToneFreq})
        if (!CtcssTones().contains(*tone))
            return QStringLiteral("tone %1 Hz is not a standard CTCSS tone").arg(*tone);
    for (const QString* code : {&squelch.dtcsCode, &squelch.rxDtcsCode})
        if (!DcsCodes().contains(*code))
            return QStringLiteral("DCS code %1 is not a standard one").arg(*code);
    if (!Polarities().contains(squelch.dtcsPolarity))
        return QStringLiteral("DCS polarity \"%1\" is not NN, NR, RN or RR")
            .arg(squelch.dtcsPolarity);
    if (!CrossModes().contains(squelch.crossMode))
        return QStringLiteral("cross mode \"%1\" is not one CHIRP knows").arg(squelch.crossMode);
    return std::nullopt;
}

} // namespace Details
