#include "ChannelPlan.h"

#include "uUtility.h"

namespace ChannelPlan {

const QString USAStandardList = QStringLiteral(
    "461.0250,461.0750,461.1000,461.1500,462.1250,462.3750,462.4000,464.5000,464.5500,464.6000,"
    "464.6250,464.6500,464.7000,464.7250,464.7500");

bool IsValidFrequency(long double megahertz) {
    return uUtility::InRangeF(megahertz, MinFrequency, MaxFrequency);
}

bool IsValidFrequencyText(const QString& text) {
    return IsValidFrequency(uUtility::SafeStrToFloat(text, 0));
}

QChar BankLetter(int channel) {
    static const QChar letters[] = {u'L', u'M', u'H'};
    return letters[(channel - 1) / BankSize];
}

int ChannelInBank(int channel) {
    return (channel - 1) % BankSize + 1;
}

} // namespace ChannelPlan
