/*
 * Turns one line of a frequency list into a channel assignment or the kind of line that sets
 * nothing, and builds such a line from a channel and frequency. Two parsers follow the same steps:
 * Parse works on decoded text, while ParseQuick works on the raw bytes and returns nullopt
 * wherever it cannot settle the line itself, which leaves that line to Parse. The first failing
 * check decides the kind, in the order channel, flag, frequency range, so a change to that order
 * in one parser has to be made in the other.
 */
#include "FreqList.h"

#include "ChannelPlan.h"
#include "uUtility.h"

#include <array>
#include <cstring>

namespace FreqList {

namespace {

const QString kFrequencyDelimiters = QStringLiteral(" ,\t");

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks are what uUtility::Trim takes off: every character up to the space.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

const char* SkipBlanks(const char* text, const char* end) {
    while (text < end && IsBlank(*text))
        ++text;
    return text;
}

const char* SkipDigits(const char* text, const char* end) {
    while (text < end && IsDigit(*text))
        ++text;
    return text;
}

// The table is filled once, on first use, by asking ChannelPlan about each of the 128 ASCII codes,
// so both parsers follow one bank rule. The mask keeps the index inside the table; ParseQuick has
// turned non-ASCII bytes away by then, so no letter is altered.
int BankOffsetOf(char letter) {
    static const std::array<int, 128> offsets = [] {
        std::array<int, 128> table{};
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = ChannelPlan::BankOffset(QLatin1Char(char(c)));
        return table;
    }();
    return offsets[static_cast<unsigned char>(letter) & 0x7F];
}

bool Contains(const char* text, const char* end, char c) {
    return std::memchr(text, c, std::size_t(end - text)) != nullptr;
}

} // namespace

ParsedLine Parse(const QString& line) {
    using namespace uUtility;
    QString rest = Trim(line);
    if (rest.isEmpty() || FirstChar(rest) == u';')
        return {};
    const QChar bank = FirstChar(rest);
    rest.remove(0, 1);
    // NextToken takes its token off the front of rest: from L1:462.5625,A the bank letter is
    // already gone, this call takes "1", and the frequency and flag remain for the calls below.
    const qint64 number = SafeStrToInt(NextToken(rest, QStringLiteral(":")));
    // The sum stays in 64 bits until the range check has passed, so narrowing to int cannot turn a
    // huge number into a valid channel.
    const qint64 channel = number + ChannelPlan::BankOffset(bank);
    if (!InRangeI(channel, 1, ChannelPlan::ChannelCount))
        return {LineKind::OutsideChannels}; // the frequency is not looked at
    // Converted before the flag is looked at, so text that is no number raises even on a line
    // without the flag. A number that is merely out of range reads as Inactive on such a line.
    const Float megahertz = FileStrToFloat(NextToken(rest, kFrequencyDelimiters));
    const QChar flag = FirstChar(rest);
    if (flag != u'A' && flag != u'a')
        return {LineKind::Inactive};
    if (!ChannelPlan::IsValidFrequency(megahertz))
        return {LineKind::OutsideFrequency};
    return {LineKind::Sets, Assignment{int(channel), megahertz}};
}

// The same steps as Parse, on the bytes: trim, the bank letter, the channel number up to ":",
// then the frequency up to the first of " ", ",", tab that the rest holds, and the flag after.
std::optional<QuickLine> ParseQuick(QByteArrayView bytes) {
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    if (!uUtility::IsAscii(bytes))
        return std::nullopt; // decoding decides what such bytes are
    at = SkipBlanks(at, end);
    while (end > at && IsBlank(end[-1]))
        --end;
    if (at == end || *at == ';')
        return QuickLine{};
    const char bank = *at++;
    at = SkipBlanks(at, end);
    if (at < end && IsQuote(*at))
        return std::nullopt;

    // The channel: up to nine digits, standing alone before the ":" or the end.
    const char* digits = at;
    at = SkipDigits(at, end);
    // Nine digits reach at most 999999999, which leaves an int ample room for the bank offset; ten
    // could overflow the sum below.
    if (at == digits || at - digits > 9)
        return std::nullopt;
    int channel = 0;
    for (const char* digit = digits; digit < at; ++digit)
        channel = channel * 10 + (*digit - '0');
    channel += BankOffsetOf(bank);
    at = SkipBlanks(at, end);
    // Running out of bytes is accepted here, because the channel check comes first: a bad channel
    // is reported even without a ":", and a good one with nothing after it goes to Parse.
    if (at < end && *at++ != ':')
        return std::nullopt;
    if (channel < 1 || channel > ChannelPlan::ChannelCount)
        return QuickLine{LineKind::OutsideChannels, 0, {}};

    // The frequency: digits, maybe a "." and decimals, cut where Parse cuts it.
    at = SkipBlanks(at, end);
    if (at == end || IsQuote(*at))
        return std::nullopt;
    const char* number = at;
    at = SkipDigits(at, end);
    if (at < end && *at == '.')
        at = SkipDigits(at + 1, end);
    const std::string_view frequency(number, std::size_t(at - number));
    // The scan above would also let through an empty text or a lone ".", so this test has the last
    // word before the text counts as a number.
    if (!ChannelPlan::IsPlainDecimal(frequency))
        return std::nullopt;
    if (at < end) {
        const char delimiter = *at++;
        // A space outranks a comma and a comma outranks a tab, wherever they stand. In 462.5625,A
        // the cut is at the comma, but 462.5625,A x has a later space where Parse would cut, so
        // that line is handed over.
        const bool cutHere =
            delimiter == ' ' || (delimiter == ',' && !Contains(at, end, ' ')) ||
            (delimiter == '\t' && !Contains(at, end, ' ') && !Contains(at, end, ','));
        if (!cutHere)
            return std::nullopt;
    }
    const char flag = at < end ? *at : ' ';
    if (flag != 'A' && flag != 'a')
        return QuickLine{LineKind::Inactive, 0, {}};
    const std::optional<ChannelPlan::RangeSide> side = ChannelPlan::PlainDecimalSide(frequency);
    if (!side)
        return std::nullopt; // at an edge of the range: the conversion decides
    if (*side != ChannelPlan::RangeSide::Within)
        return QuickLine{LineKind::OutsideFrequency, 0, {}};
    return QuickLine{LineKind::Sets, channel, frequency};
}

// A ConversionError from Parse passes through; nullopt stands for the kinds that set nothing.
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
