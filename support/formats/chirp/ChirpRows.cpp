#include "formats/chirp/ChirpRows.h"

#include "formats/chirp/ChirpCsv.h"
#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace ChirpCsv::Rows {

QString Kept(const QString& text) {
    return text.size() <= kKeptChars ? text : text.left(kKeptChars) + QStringLiteral("...");
}

RowKind CheckFrequency(std::string_view text) {
    constexpr std::size_t kChirpDecimals = 6;
    if (text.empty())
        return RowKind::FrequencyMissing;
    if (!ChannelPlan::IsPlainDecimal(text))
        return RowKind::FrequencyNotANumber;
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.size() - point - 1 > kChirpDecimals)
        return RowKind::FrequencyTooPrecise;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; }))
        return RowKind::FrequencyMissing;
    std::optional<ChannelPlan::RangeSide> side = ChannelPlan::PlainDecimalSide(text);
    if (!side) {
        const long double megahertz =
            uUtility::FileStrToFloat(QString::fromLatin1(text.data(), qsizetype(text.size())));
        side = ChannelPlan::IsValidFrequency(megahertz) ? ChannelPlan::RangeSide::Within
                                                        : ChannelPlan::RangeSide::Above;
    }
    return *side == ChannelPlan::RangeSide::Within ? RowKind::Valid
                                                   : RowKind::FrequencyOutsideRange;
}

std::optional<qint32> CheckLocation(std::string_view text) {
    if (text.empty() || text.size() > 10) // ten digits: a qint64 holds the number
        return std::nullopt;
    qint64 location = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        location = location * 10 + (c - '0');
    }
    if (location > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(location);
}

bool IsKnownDuplex(const QString& duplex) {
    static const QStringList known = {QString(), QStringLiteral("+"), QStringLiteral("-"),
                                      QStringLiteral("split"), QStringLiteral("off")};
    return known.contains(duplex);
}

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString KeptLatin1(std::string_view text) {
    return Kept(Latin1(text.substr(0, std::size_t(kKeptChars) + 1)));
}

QString LeftOutReason(const MemoryRow& row) {
    switch (row.kind) {
    case RowKind::FrequencyNotANumber:
        return QCoreApplication::translate("ChirpCsv", "frequency \"%1\" is not a number")
            .arg(row.frequency);
    case RowKind::FrequencyMissing:
        return QCoreApplication::translate("ChirpCsv", "no frequency");
    case RowKind::FrequencyOutsideRange:
        return QCoreApplication::translate("ChirpCsv", "frequency %1 MHz outside %2")
            .arg(row.frequency, ChannelPlan::RangeText());
    case RowKind::FrequencyTooPrecise:
        return QCoreApplication::translate("ChirpCsv", "frequency %1 has more than six decimals")
            .arg(row.frequency);
    case RowKind::LocationNotANumber:
        return QCoreApplication::translate(
                   "ChirpCsv", "Location \"%1\" is not a whole number from 0 to 2147483647")
            .arg(row.locationText);
    case RowKind::UnknownDuplex:
        return QCoreApplication::translate(
                   "ChirpCsv", "duplex \"%1\" is not one CHIRP knows (a decimal comma?)")
            .arg(row.duplex);
    case RowKind::Duplex:
        return row.duplex == QStringLiteral("off")
                   ? QCoreApplication::translate(
                         "ChirpCsv", "receive only (duplex off): a channel of the plan transmits "
                                     "on its frequency")
                   : QCoreApplication::translate(
                         "ChirpCsv", "transmits on another frequency (duplex %1) than its "
                                     "service's rule lets it, or by an offset that is no "
                                     "frequency")
                         .arg(row.duplex);
    case RowKind::ExtraFields:
        return QCoreApplication::translate(
                   "ChirpCsv", "the row has %1 fields, more than its header (a decimal comma?)")
            .arg(row.fieldCount);
    case RowKind::Refused:
        return row.refusal;
    case RowKind::Valid:
        break;
    }
    return QString();
}

QString GroupReason(const RowRead& row) {
    switch (row.kind) {
    case RowKind::FrequencyNotANumber:
        return QCoreApplication::translate("ChirpCsv", "with a frequency that is not a number");
    case RowKind::FrequencyMissing:
        return QCoreApplication::translate("ChirpCsv", "without a frequency");
    case RowKind::FrequencyOutsideRange:
        return QCoreApplication::translate("ChirpCsv", "with a frequency outside ") +
               ChannelPlan::RangeText();
    case RowKind::FrequencyTooPrecise:
        return QCoreApplication::translate("ChirpCsv",
                                           "with a frequency of more than six decimals");
    case RowKind::LocationNotANumber:
        return QCoreApplication::translate(
            "ChirpCsv", "with a Location that is not a whole number from 0 to 2147483647");
    case RowKind::UnknownDuplex:
        return QCoreApplication::translate("ChirpCsv",
                                           "with a duplex CHIRP does not know (a decimal comma?)");
    case RowKind::Duplex:
        return row.duplex == QStringLiteral("off")
                   ? QCoreApplication::translate("ChirpCsv", "receive only (duplex off)")
                   : QCoreApplication::translate(
                         "ChirpCsv", "with duplex %1, transmitting elsewhere than a rule or "
                                     "their offset lets them")
                         .arg(row.duplex);
    case RowKind::ExtraFields:
        return QCoreApplication::translate("ChirpCsv",
                                           "with more fields than the header (a decimal comma?)");
    case RowKind::Refused:
        return row.refusal;
    case RowKind::Valid:
        break;
    }
    return QString();
}

bool TakenBefore(const RowRead& a, const RowRead& b) {
    return a.location != b.location ? a.location < b.location : a.line < b.line;
}

namespace {

qint64 HertzOfPlainDecimal(const QString& megahertz) {
    return Services::HertzOf(uUtility::FileStrToFloat(megahertz));
}

} // namespace

std::optional<QString> ServiceEntryOf(const QString& frequency, const QString& duplex,
                                      const QString& offset, const Services::Reading& reading) {
    const qint64 receive = HertzOfPlainDecimal(frequency);
    if (duplex == QStringLiteral("off")) {
        const QList<Services::Channel> channels = Services::At(receive, reading);
        if (!channels.isEmpty() && !channels.first().MayTransmit() &&
            Services::MemoryOf(channels, false).receiveHertz == receive)
            return Services::Megahertz(channels.first().hertz);
        return std::nullopt;
    }
    if ((duplex != QStringLiteral("+") && duplex != QStringLiteral("-")) ||
        !ChannelPlan::IsPlainDecimal(offset.toStdString()))
        return std::nullopt;
    const qint64 apart = HertzOfPlainDecimal(offset);
    const qint64 transmit = duplex == QStringLiteral("+") ? receive + apart : receive - apart;
    for (const qint64 hertz : {receive, transmit}) {
        const QList<Services::Channel> channels = Services::At(hertz, reading);
        const Services::Memory memory = Services::MemoryOf(channels, true);
        if (!channels.isEmpty() && memory.receiveHertz == receive &&
            memory.transmitHertz == transmit)
            return Services::Megahertz(channels.first().hertz);
    }
    return std::nullopt;
}

QList<Services::Channel> ServicesAt(const QString& frequency, const Services::Reading& reading) {
    return Services::At(PlanEntry::SavedHertz(uUtility::FileStrToFloat(frequency)), reading);
}

Held HeldOf(const QHash<QString, int>& column, const QStringList& fields,
            const QList<Services::Channel>& services, const QString& duplex,
            const Services::Reading& reading) {
    const auto value = [&](const QString& name) {
        const int at = column.value(name, -1);
        return at < 0 ? QString() : fields.value(at).trimmed();
    };
    const auto valueOr = [&](const QString& name, const QString& otherwise) {
        const QString text = value(name);
        return text.isEmpty() ? otherwise : text;
    };
    Held held;
    for (const ChannelField& field : ChannelFields()) {
        // A comment is free text, kept as written, its spaces too.
        const bool asWritten = field.key == QStringLiteral("comment");
        const QString name = ChirpCsv::ColumnOf(field);
        const QString text = name.isEmpty() ? QString()
                             : asWritten    ? fields.value(column.value(name, -1))
                                            : value(name);
        if (field.importedApart || text.isEmpty())
            continue;
        const QString kept = field.held ? field.held(text) : text;
        if (kept != text)
            held.dropped << QCoreApplication::translate("ChirpCsv", "%1 \"%2\" kept as \"%3\"")
                                .arg(field.key, text, kept);
        if (field.Set(held.details, kept))
            held.dropped << QStringLiteral("%1 %2").arg(field.key, text);
    }
    if (const QString lost = value(QString::fromLatin1(ChirpCsv::DroppedColumn)); !lost.isEmpty())
        held.dropped << lost;
    // The mode of the service channel the frequency is (or a new memory's, FM) is no choice.
    if (held.details.mode && *held.details.mode == Services::MemoryOf(services, true).mode)
        held.details.mode.reset();
    // A tone squelch is taken whole or not at all: a value of it refused would leave the
    // channel another tone than the row's.
    if (!value(QStringLiteral("Tone")).isEmpty()) {
        ChannelDetails tone;
        tone.squelch = ToneSquelch();
        for (const ChannelField& field : ChannelFields())
            if (field.toneSquelch)
                field.assign(tone,
                             valueOr(ChirpCsv::ColumnOf(field), ChirpCsv::NewMemoryOf(field)));
        // Without its own column, the code received is the code sent, as CHIRP has it.
        if (value(QStringLiteral("RxDtcsCode")).isEmpty())
            tone.squelch->rxDtcsCode = tone.squelch->dtcsCode;
        if (Details::CheckSquelch(*tone.squelch))
            held.dropped << QStringLiteral("tone %1").arg(tone.squelch->Text());
        else
            held.details.squelch = tone.squelch;
    }
    // Off any service, the user's own repeater or split, with CHIRP's offset as it is.
    const QString offset = value(QStringLiteral("Offset"));
    if (const std::optional<qint64> apart = Details::HertzOf(offset);
        services.isEmpty() && Details::Duplexes().contains(duplex) && apart) {
        held.details.duplex = duplex;
        held.details.offset = Details::MegahertzText(*apart);
        // Kept as the row has it; the export keeps the radio from transmitting there.
        const qint64 transmit = PlanEntry::UsersTransmitHertz(
            Details::HertzOf(value(QStringLiteral("Frequency"))).value_or(0), held.details);
        if (!PlanEntry::MayTransmitElsewhereAt(transmit, reading))
            held.dropped << QCoreApplication::translate(
                                "ChirpCsv", "transmitting on %1 MHz, where a rule keeps radios "
                                            "from transmitting: received only")
                                .arg(Services::Megahertz(transmit));
    }
    // Receive only is the user's where no rule of the service makes it so already.
    held.details.receiveOnly =
        duplex == QStringLiteral("off") && (services.isEmpty() || services.first().MayTransmit());
    return held;
}

void ClassifyDuplex(RowRead& row, std::string_view frequency, const QString& duplex,
                    const QString& offset, const Services::Reading& reading) {
    row.kind = RowKind::Duplex;
    if (CheckFrequency(frequency) != RowKind::Valid)
        return;
    if (const std::optional<QString> entry =
            ServiceEntryOf(Latin1(frequency), duplex, offset, reading)) {
        row.kind = RowKind::Valid;
        row.serviceEntry = *entry;
        return;
    }
    const auto usersOwnPair = [&] {
        const std::optional<qint64> apart = Details::HertzOf(offset);
        return apart && ServicesAt(Latin1(frequency), reading).isEmpty() &&
               (duplex != QStringLiteral("split") || *apart != 0);
    };
    // Taken too: a channel the user keeps receive only, and the user's own pair.
    if (duplex == QStringLiteral("off") || usersOwnPair())
        row.kind = RowKind::Valid;
}

} // namespace ChirpCsv::Rows
