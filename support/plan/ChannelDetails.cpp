#include "plan/ChannelDetails.h"

#include <QCoreApplication>
#include <QRegularExpression>

bool ToneSquelch::operator==(const ToneSquelch& other) const {
    ChannelDetails mine;
    mine.squelch = *this;
    ChannelDetails theirs;
    theirs.squelch = other;
    return mine == theirs;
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
    for (const ChannelField& field : ChannelFields())
        if (field.text(*this) != field.text(other))
            return false;
    return kept == other.kept;
}

std::optional<QString> ChannelField::Set(ChannelDetails& details, const QString& text) const {
    if (std::optional<QString> why = check(text))
        return why;
    assign(details, text);
    return std::nullopt;
}

std::optional<QString> ChannelField::SetOrClear(ChannelDetails& details,
                                                const QString& text) const {
    if (!text.isEmpty())
        return Set(details, text);
    clear(details);
    return std::nullopt;
}

void ChannelField::Copy(const ChannelDetails& from, ChannelDetails& to) const {
    if (const QString value = text(from); value.isEmpty())
        clear(to);
    else
        assign(to, value);
}

QList<ChannelField::Choice> ChannelField::Choices(const QString& serviceGives) const {
    // The texts are shown in the user's language; the values stay as files hold them.
    const auto shown = [](const QString& text) {
        return QCoreApplication::translate("ChannelDetails", text.toUtf8().constData());
    };
    QList<Choice> items;
    if (!unset.isEmpty())
        items.append({QString(), unset.contains(QStringLiteral("%1"))
                                     ? shown(unset).arg(serviceGives)
                                     : shown(unset)});
    for (qsizetype at = 0; at < choices.size(); ++at)
        items.append(
            {choices.at(at), at < choiceTexts.size() ? shown(choiceTexts.at(at)) : choices.at(at)});
    return items;
}

namespace {

// A field of the tone squelch: set only where the channel has a tone mode, which comes first.
ChannelField ToneRow(const char* key, QString ToneSquelch::*member, const QStringList& choices,
                     const char* label, const char* objectName, const QString& why,
                     const char* sample) {
    ChannelField field;
    field.key = QString::fromLatin1(key);
    field.toneSquelch = true;
    field.initial = ToneSquelch().*member;
    field.text = [member](const ChannelDetails& details) {
        return details.squelch ? (*details.squelch).*member : QString();
    };
    field.check = [choices, why](const QString& text) -> std::optional<QString> {
        if (!choices.contains(text))
            return why.arg(text.left(20));
        return std::nullopt;
    };
    field.assign = [member](ChannelDetails& details, const QString& text) {
        if (details.squelch) // a tone's values without its mode give the channel nothing
            (*details.squelch).*member = text;
    };
    field.clear = [member](ChannelDetails& details) {
        if (details.squelch)
            (*details.squelch).*member = ToneSquelch().*member;
    };
    field.importedApart = true;
    field.label = QString::fromUtf8(label);
    field.objectName = QString::fromLatin1(objectName);
    field.choices = choices;
    field.sample = QString::fromLatin1(sample);
    return field;
}

// A text the channel holds as it is given.
ChannelField TextRow(const char* key, QString ChannelDetails::*member, const char* label,
                     const char* objectName, int length, const char* sample) {
    ChannelField field;
    field.key = QString::fromLatin1(key);
    field.text = [member](const ChannelDetails& details) { return details.*member; };
    field.assign = [member](ChannelDetails& details, const QString& text) {
        details.*member = text;
    };
    field.clear = [member](ChannelDetails& details) { details.*member = QString(); };
    // Any text, unless the field says otherwise.
    field.check = [](const QString&) { return std::optional<QString>(); };
    field.label = QString::fromUtf8(label);
    field.objectName = QString::fromLatin1(objectName);
    field.length = length;
    field.sample = QString::fromUtf8(sample);
    return field;
}

// A choice the channel either makes or leaves to its rule: "key=value" when it does.
ChannelField FlagRow(const char* key, const char* value, bool ChannelDetails::*member) {
    ChannelField field;
    field.key = QString::fromLatin1(key);
    const QString on = QString::fromLatin1(value);
    field.text = [member, on](const ChannelDetails& details) {
        return details.*member ? on : QString();
    };
    field.check = [on, key = field.key](const QString& text) -> std::optional<QString> {
        if (text != on)
            return QCoreApplication::translate("ChannelDetails", "%1=%2 is not %1=%3")
                .arg(key, text.left(20), on);
        return std::nullopt;
    };
    field.assign = [member](ChannelDetails& details, const QString&) { details.*member = true; };
    field.clear = [member](ChannelDetails& details) { details.*member = false; };
    field.importedApart = true;
    field.sample = on;
    return field;
}

QList<ChannelField> MakeFields() {
    QList<ChannelField> fields;

    ChannelField name;
    name.key = QStringLiteral("name");
    name.text = [](const ChannelDetails& details) { return details.name; };
    name.check = &Details::CheckName;
    name.assign = [](ChannelDetails& details, const QString& text) { details.name = text; };
    name.clear = [](ChannelDetails& details) { details.name.clear(); };
    name.held = &Details::HeldName;
    name.label = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "&Name:"));
    name.objectName = QStringLiteral("ChannelName");
    name.length = ChannelDetails::NameLength;
    name.sample = QStringLiteral("Club net");
    fields << name;

    ChannelField mode;
    mode.key = QStringLiteral("mode");
    mode.text = [](const ChannelDetails& details) {
        return details.mode ? ModeText(*details.mode) : QString();
    };
    mode.check = [](const QString& text) -> std::optional<QString> {
        if (!Details::ModeOf(text))
            return QCoreApplication::translate("ChannelDetails", "mode \"%1\" is not FM, NFM or AM")
                .arg(text.left(20));
        return std::nullopt;
    };
    mode.assign = [](ChannelDetails& details, const QString& text) {
        details.mode = Details::ModeOf(text);
    };
    mode.clear = [](ChannelDetails& details) { details.mode.reset(); };
    mode.label = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "&Mode:"));
    mode.objectName = QStringLiteral("ChannelMode");
    mode.choices = {QStringLiteral("FM"), QStringLiteral("NFM"), QStringLiteral("AM")};
    mode.unset = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "As the service (%1)"));
    mode.sample = QStringLiteral("AM");
    fields << mode;

    ChannelField tone;
    tone.key = QStringLiteral("tone");
    tone.toneSquelch = true;
    tone.text = [](const ChannelDetails& details) {
        return details.squelch ? details.squelch->mode : QString();
    };
    tone.check = [](const QString& text) -> std::optional<QString> {
        if (!Details::ToneModes().contains(text))
            return QCoreApplication::translate("ChannelDetails",
                                               "tone mode \"%1\" is not one CHIRP knows")
                .arg(text.left(20));
        return std::nullopt;
    };
    tone.assign = [](ChannelDetails& details, const QString& text) {
        if (!details.squelch)
            details.squelch = ToneSquelch();
        details.squelch->mode = text;
    };
    tone.clear = [](ChannelDetails& details) { details.squelch.reset(); };
    tone.importedApart = true;
    tone.label = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "&Tone squelch:"));
    tone.objectName = QStringLiteral("ToneMode");
    tone.choices = Details::ToneModes();
    tone.unset = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "None"));
    tone.sample = QStringLiteral("Cross"); // every field of the tone counts
    fields << tone;

    const QString noTone =
        QCoreApplication::translate("ChannelDetails", "tone %1 Hz is not a standard CTCSS tone");
    const QString noCode =
        QCoreApplication::translate("ChannelDetails", "DCS code %1 is not a standard one");
    fields << ToneRow("rtone", &ToneSquelch::rToneFreq, Details::CtcssTones(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "Tone &sent (Hz):"), "TransmitTone",
                      noTone, "100.0")
           << ToneRow("ctone", &ToneSquelch::cToneFreq, Details::CtcssTones(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "Tone &expected (Hz):"), "ReceiveTone",
                      noTone, "110.9")
           << ToneRow("dtcs", &ToneSquelch::dtcsCode, Details::DcsCodes(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "&DCS code:"), "DcsCode", noCode, "754")
           << ToneRow("polarity", &ToneSquelch::dtcsPolarity, Details::Polarities(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "DCS &polarity:"), "DcsPolarity",
                      QCoreApplication::translate("ChannelDetails",
                                                  "DCS polarity \"%1\" is not NN, NR, RN or RR"),
                      "RN")
           << ToneRow("rxdtcs", &ToneSquelch::rxDtcsCode, Details::DcsCodes(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "DCS code recei&ved:"), "ReceiveDcsCode",
                      noCode, "065")
           << ToneRow("cross", &ToneSquelch::crossMode, Details::CrossModes(),
                      QT_TRANSLATE_NOOP("ChannelDetails", "&Cross mode:"), "CrossMode",
                      QCoreApplication::translate("ChannelDetails",
                                                  "cross mode \"%1\" is not one CHIRP knows"),
                      "DTCS->Tone");

    // The user's own repeater or split, off any service, which an export writes from the
    // channel resolved (PlanEntry::ResolveChannel), as the rule lets it.
    ChannelField duplex =
        TextRow("duplex", &ChannelDetails::duplex, QT_TRANSLATE_NOOP("ChannelDetails", "D&uplex:"),
                "ChannelDuplex", 0, "-");
    duplex.choices = Details::Duplexes();
    duplex.choiceTexts = {
        QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "+ (transmits above by the offset)")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "- (transmits below by the offset)")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ChannelDetails", "Split (transmits on the offset's frequency)"))};
    duplex.unset = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "Simplex"));
    duplex.check = [](const QString& text) -> std::optional<QString> {
        if (!Details::Duplexes().contains(text))
            return QCoreApplication::translate("ChannelDetails",
                                               "duplex \"%1\" is not +, - or split")
                .arg(text.left(20));
        return std::nullopt;
    };
    duplex.importedApart = true;
    fields << duplex;

    ChannelField offset =
        TextRow("offset", &ChannelDetails::offset,
                QT_TRANSLATE_NOOP("ChannelDetails", "O&ffset or transmit frequency (MHz):"),
                "ChannelOffset", 16, "0.600000");
    offset.text = [](const ChannelDetails& details) {
        return details.duplex.isEmpty() ? QString() : details.offset;
    };
    // Held as CHIRP writes it, six decimals: "0.6" typed is "0.600000".
    offset.assign = [](ChannelDetails& details, const QString& text) {
        if (details.duplex.isEmpty()) // an offset without a duplex gives the channel nothing
            return;
        const std::optional<qint64> hertz = Details::HertzOf(text);
        details.offset = hertz ? Details::MegahertzText(*hertz) : text;
    };
    offset.check = [](const QString& text) -> std::optional<QString> {
        if (!Details::HertzOf(text))
            return QCoreApplication::translate("ChannelDetails",
                                               "offset \"%1\" is not MHz with at most six decimals")
                .arg(text.left(20));
        return std::nullopt;
    };
    offset.importedApart = true;
    fields << offset;

    // What a radio's memory keeps beside the channel: its power, how it is scanned, a comment.
    ChannelField power =
        TextRow("power", &ChannelDetails::power, QT_TRANSLATE_NOOP("ChannelDetails", "Po&wer:"),
                "ChannelPower", ChannelDetails::PowerLength, "5.0W");
    power.check = &Details::CheckPower;
    fields << power;

    ChannelField skip =
        TextRow("skip", &ChannelDetails::skip, QT_TRANSLATE_NOOP("ChannelDetails", "S&kip:"),
                "ChannelSkip", 0, "S");
    skip.choices = {QStringLiteral("S"), QStringLiteral("P")};
    skip.choiceTexts = {QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "Not scanned (S)")),
                        QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "Priority (P)"))};
    skip.unset = QString::fromUtf8(QT_TRANSLATE_NOOP("ChannelDetails", "Scanned"));
    skip.check = [choices = skip.choices](const QString& text) -> std::optional<QString> {
        if (!choices.contains(text))
            return QCoreApplication::translate("ChannelDetails", "skip \"%1\" is not S or P")
                .arg(text.left(20));
        return std::nullopt;
    };
    fields << skip;

    ChannelField comment = TextRow(
        "comment", &ChannelDetails::comment, QT_TRANSLATE_NOOP("ChannelDetails", "C&omment:"),
        "ChannelComment", ChannelDetails::CommentLength, "Club net, Tuesdays 20:00");
    comment.check = [](const QString& text) {
        return Details::CheckLine(QCoreApplication::translate("ChannelDetails", "the comment"),
                                  text, ChannelDetails::CommentLength);
    };
    // A longer comment is kept in part, as a longer name is, and the import says so.
    comment.held = [](const QString& text) {
        return Details::HeldLine(text, ChannelDetails::CommentLength);
    };
    fields << comment;

    // Receive only and the pair meet the service's rule where the channel is resolved.
    fields << FlagRow("receive", "only", &ChannelDetails::receiveOnly)
           << FlagRow("pair", "input", &ChannelDetails::pairChosen);
    // Where the site's transmitters are: a repeater's channel transmits on its input, where
    // the handhelds transmit, and on its output only where the repeater stands at the site.
    fields << FlagRow("repeater", "here", &ChannelDetails::repeaterHere);
    return fields;
}

} // namespace

const QList<ChannelField>& ChannelFields() {
    static const QList<ChannelField> fields = MakeFields();
    return fields;
}

const ChannelField* ChannelFieldOf(const QString& key) {
    for (const ChannelField& field : ChannelFields())
        if (field.key == key)
            return &field;
    return nullptr;
}

namespace Details {

std::optional<ChannelDetails::Mode> ModeOf(const QString& text) {
    for (const auto mode :
         {ChannelDetails::Mode::FM, ChannelDetails::Mode::NFM, ChannelDetails::Mode::AM})
        if (ModeText(mode) == text)
            return mode;
    return std::nullopt;
}

std::optional<QString> CheckLine(const QString& what, const QString& text, int length) {
    if (text.size() > length)
        return QCoreApplication::translate("ChannelDetails", "%1 has %2 characters, more than %3")
            .arg(what)
            .arg(text.size())
            .arg(length);
    if (!text.isValidUtf16())
        return QCoreApplication::translate("ChannelDetails", "%1 is not text (a lone surrogate)")
            .arg(what);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return QCoreApplication::translate("ChannelDetails", "%1 holds a control character")
                .arg(what);
    return std::nullopt;
}

std::optional<QString> CheckName(const QString& name) {
    return CheckLine(QCoreApplication::translate("ChannelDetails", "the name"), name,
                     ChannelDetails::NameLength);
}

const QStringList& Duplexes() {
    static const QStringList duplexes = {QStringLiteral("+"), QStringLiteral("-"),
                                         QStringLiteral("split")};
    return duplexes;
}

std::optional<qint64> HertzOf(const QString& megahertz) {
    static const QRegularExpression plain(QStringLiteral("^([0-9]{1,6})(?:\\.([0-9]{0,6}))?$"));
    const QRegularExpressionMatch match = plain.match(megahertz);
    if (!match.hasMatch())
        return std::nullopt;
    const QString decimals = match.captured(2).leftJustified(6, u'0');
    return match.captured(1).toLongLong() * 1'000'000 + decimals.toLongLong();
}

QString MegahertzText(qint64 hertz) {
    return QStringLiteral("%1.%2")
        .arg(hertz / 1'000'000)
        .arg(hertz % 1'000'000, 6, 10, QLatin1Char('0'));
}

// As chirp_common.parse_power reads it: all digits, or a number and maybe "W" ("5.0W").
std::optional<QString> CheckPower(const QString& power) {
    static const QRegularExpression watts(QStringLiteral("^\\s*([0-9.]+)\\s*[Ww]?\\s*$"));
    const QRegularExpressionMatch match = watts.match(power);
    bool number = false;
    if (match.hasMatch())
        match.captured(1).toDouble(&number);
    if (!number || power.size() > ChannelDetails::PowerLength)
        return QCoreApplication::translate(
                   "ChannelDetails", "power \"%1\" is not watts as CHIRP reads them (\"5.0W\")")
            .arg(power.left(20));
    return std::nullopt;
}

QString HeldLine(const QString& text, int length) {
    QString held;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
            c.category() != QChar::Separator_Paragraph)
            held += c;
    held = held.left(length);
    if (!held.isEmpty() && held.back().isHighSurrogate()) // never half a character
        held.chop(1);
    return held;
}

QString HeldName(const QString& typed) {
    return HeldLine(typed, ChannelDetails::NameLength);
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

std::optional<QString> Check(const ChannelDetails& details) {
    ChannelDetails probe;
    for (const ChannelField& field : ChannelFields()) {
        const QString text = field.text(details);
        if (text.isEmpty())
            continue;
        if (std::optional<QString> why = field.Set(probe, text))
            return why;
    }
    return std::nullopt;
}

std::optional<QString> CheckSquelch(const ToneSquelch& squelch) {
    if (squelch.mode.isEmpty())
        return QCoreApplication::translate("ChannelDetails", "a tone squelch without its mode");
    ChannelDetails details;
    details.squelch = squelch;
    return Check(details);
}

} // namespace Details
