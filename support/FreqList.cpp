#include "FreqList.h"

#include "ChannelPlan.h"
#include "uUtility.h"

namespace FreqList {

namespace {
const QString kFrequencyDelimiters = QStringLiteral(" ,\t");
} // namespace

ParsedLine Parse(const QString& line) {
    using namespace uUtility;
    QString rest = Trim(line);
    if (rest.isEmpty() || FirstChar(rest) == u';')
        return {};
    const QChar bank = FirstChar(rest);
    rest.remove(0, 1);
    const qint64 number = SafeStrToInt(NextToken(rest, QStringLiteral(":")));
    const qint64 channel = number + ChannelPlan::BankOffset(bank);
    if (!InRangeI(channel, 1, ChannelPlan::ChannelCount))
        return {LineKind::OutsideChannels}; // the frequency is not looked at
    const Float megahertz = FileStrToFloat(NextToken(rest, kFrequencyDelimiters));
    const QChar flag = FirstChar(rest);
    if (flag != u'A' && flag != u'a')
        return {LineKind::Inactive};
    if (!ChannelPlan::IsValidFrequency(megahertz))
        return {LineKind::OutsideFrequency};
    return {LineKind::Sets, Assignment{int(channel), megahertz}};
}

std::optional<Assignment> ParseLine(const QString& line) {
    const ParsedLine parsed = Parse(line);
    if (parsed.kind != LineKind::Sets)
        return std::nullopt;
    return parsed.assignment;
}

QString Reason(LineKind kind) {
    switch (kind) {
    case LineKind::OutsideChannels:
        return QStringLiteral("channel outside 1-27");
    case LineKind::Inactive:
        return QStringLiteral("inactive");
    case LineKind::OutsideFrequency:
        return QStringLiteral("frequency outside 100-800 MHz");
    case LineKind::Skipped:
    case LineKind::Sets:
        break;
    }
    return QString();
}

QString FormatLine(int channel, long double megahertz) {
    return QString(ChannelPlan::BankLetter(channel)) +
           QString::number(ChannelPlan::ChannelInBank(channel)) + u':' +
           uUtility::FloatToFileStr(megahertz, 4) + QStringLiteral(",A");
}

} // namespace FreqList
