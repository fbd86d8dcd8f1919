#include "plan/ChannelPlan.h"

#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <algorithm>

namespace ChannelPlan {

const QString USAStandardList = QStringLiteral(
    "461.0250,461.0750,461.1000,461.1500,462.1250,462.3750,462.4000,464.5000,464.5500,464.6000,"
    "464.6250,464.6500,464.7000,464.7250,464.7500");

bool IsValidFrequency(long double megahertz) {
    return uUtility::InRangeF(megahertz, MinFrequency, MaxFrequency);
}

bool IsValidFrequencyText(const QString& text) {
    return CheckEntry(text).kind == EntryKind::Valid;
}

bool IsPlainDecimal(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return !whole.empty() && text.size() <= LongestPlainDecimal &&
           std::all_of(whole.begin(), whole.end(), isDigit) &&
           std::all_of(decimals.begin(), decimals.end(), isDigit);
}

std::optional<RangeSide> PlainDecimalSide(std::string_view plainDecimal) {
    // The whole megahertz, in one pass over the digits before the point, leading zeros aside.
    int megahertz = 0;
    int digits = 0;
    for (const char c : plainDecimal) {
        if (c == '.')
            break;
        if (digits == 0 && c == '0')
            continue;
        if (++digits > 3)
            return RangeSide::Above;
        megahertz = megahertz * 10 + (c - '0');
    }
    const int lowest = int(MinFrequency);
    const int highest = int(MaxFrequency);
    if (megahertz == lowest - 1 || megahertz == highest)
        return std::nullopt;
    if (megahertz < lowest)
        return RangeSide::Below;
    return megahertz > highest ? RangeSide::Above : RangeSide::Within;
}

EntryCheck CheckEntry(const QString& text) {
    if (text.isEmpty())
        return {};
    EntryCheck check;
    try {
        check.megahertz = uUtility::LocalStrToFloat(uUtility::FloatChars(text));
    } catch (const ConversionError&) {
        check.kind = EntryKind::NotANumber;
        return check;
    }
    if (IsValidFrequency(check.megahertz))
        check.kind = EntryKind::Valid;
    else
        check.kind = check.megahertz < MinFrequency ? EntryKind::BelowRange : EntryKind::AboveRange;
    return check;
}

QString RangeText() {
    return QStringLiteral("%1-%2 MHz").arg(double(MinFrequency)).arg(double(MaxFrequency));
}

QString Reason(EntryKind kind) {
    switch (kind) {
    case EntryKind::NotANumber:
        return QCoreApplication::translate("ChannelPlan", "not a number");
    case EntryKind::BelowRange:
        return QCoreApplication::translate("ChannelPlan", "below %1 MHz").arg(double(MinFrequency));
    case EntryKind::AboveRange:
        return QCoreApplication::translate("ChannelPlan", "above %1 MHz").arg(double(MaxFrequency));
    case EntryKind::Empty:
    case EntryKind::Valid:
        break;
    }
    return QString();
}

QString EntryText(long double megahertz) {
    return uUtility::FloatToStrFix(megahertz, 4);
}

QString EntryTextOf(const QString& plainDecimal) {
    constexpr qsizetype kDecimals = 4;
    const qsizetype point = plainDecimal.indexOf(u'.');
    QString whole = point < 0 ? plainDecimal : plainDecimal.left(point);
    QString decimals = point < 0 ? QString() : plainDecimal.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (decimals.size() > kDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    decimals = decimals.leftJustified(kDecimals, u'0');
    return whole + uUtility::LocaleDecimalSeparator() + decimals;
}

QChar BankLetter(int channel) {
    return Banks[(channel - 1) / BankSize].letter;
}

int ChannelInBank(int channel) {
    return (channel - 1) % BankSize + 1;
}

QString ChannelName(int channel) {
    return QStringLiteral("CH ") + uUtility::IntToStrZ(channel, 2);
}

QString BankLabel(int channel) {
    return BankLetter(channel) + QString::number(ChannelInBank(channel));
}

int BankOffset(QChar letter) {
    for (const Bank& bank : Banks)
        if (bank.letter == letter)
            return bank.firstChannel - 1;
    return 0;
}

} // namespace ChannelPlan
