/*
 * Judges whether a text or a number is a frequency within the plan's limits, and converts between
 * channel numbers and banks. CheckEntry does the classifying: IsValidFrequencyText takes its
 * verdict, and Reason puts its kind into words. The bank functions are plain arithmetic on channel
 * numbers that start at 1, and they expect a channel of the plan.
 */
#include "ChannelPlan.h"

#include "Errors.h"
#include "uUtility.h"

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
    // Once the range test has failed, one comparison settles the side: 99.5 is below, 800.5 above.
    if (IsValidFrequency(check.megahertz))
        check.kind = EntryKind::Valid;
    else
        check.kind = check.megahertz < MinFrequency ? EntryKind::BelowRange : EntryKind::AboveRange;
    return check;
}

QString Reason(EntryKind kind) {
    switch (kind) {
    case EntryKind::NotANumber:
        return QStringLiteral("not a number");
    case EntryKind::BelowRange:
        return QStringLiteral("below 100 MHz");
    case EntryKind::AboveRange:
        return QStringLiteral("above 800 MHz");
    case EntryKind::Empty:
    case EntryKind::Valid:
        break;
    }
    return QString();
}

QString EntryText(long double megahertz) {
    return uUtility::FloatToStrFix(megahertz, 4);
}

QChar BankLetter(int channel) {
    return Banks[(channel - 1) / BankSize].letter;
}

// Channel 12 gives 11 % 9 + 1 = 3, while BankLetter's 11 / 9 = 1 picks the second bank.
int ChannelInBank(int channel) {
    return (channel - 1) % BankSize + 1;
}

int BankOffset(QChar letter) {
    for (const Bank& bank : Banks)
        if (bank.letter == letter)
            return bank.firstChannel - 1;
    return 0;
}

} // namespace ChannelPlan
