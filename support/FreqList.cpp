#include "FreqList.h"

#include "ChannelPlan.h"
#include "uUtility.h"

namespace FreqList {

namespace {
const QString kFrequencyDelimiters = QStringLiteral(" ,\t");
} // namespace

std::optional<Assignment> ParseLine(const QString& line) {
    using namespace uUtility;
    QString rest = Trim(line);
    if (rest.isEmpty() || FirstChar(rest) == u';')
        return std::nullopt;
    const QChar bank = FirstChar(rest);
    rest.remove(0, 1);
    const qint64 number = SafeStrToInt(NextToken(rest, QStringLiteral(":")));
    const qint64 channel = number + ChannelPlan::BankOffset(bank);
    if (!InRangeI(channel, 1, ChannelPlan::ChannelCount))
        return std::nullopt; // out of the table: the frequency is not looked at
    const Float megahertz = FileStrToFloat(NextToken(rest, kFrequencyDelimiters));
    const QChar flag = FirstChar(rest);
    const bool active = flag == u'A' || flag == u'a';
    if (!active || !ChannelPlan::IsValidFrequency(megahertz))
        return std::nullopt;
    return Assignment{int(channel), megahertz};
}

QString FormatLine(int channel, long double megahertz) {
    return QString(ChannelPlan::BankLetter(channel)) +
           QString::number(ChannelPlan::ChannelInBank(channel)) + u':' +
           uUtility::FloatToFileStr(megahertz, 4) + QStringLiteral(",A");
}

} // namespace FreqList
