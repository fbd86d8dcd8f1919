#include "formats/listfile/FreqList.h"

#include "plan/ChannelPlan.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace FreqList {

namespace {

const QString kFrequencyDelimiters = QStringLiteral(" ,\t");

using uUtility::IsBlank;
using uUtility::IsDigit;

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
    const qint64 number = FileStrToInt(NextToken(rest, QStringLiteral(":")));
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
    if (at == digits || at - digits > 9)
        return std::nullopt;
    int channel = 0;
    for (const char* digit = digits; digit < at; ++digit)
        channel = channel * 10 + (*digit - '0');
    channel += BankOffsetOf(bank);
    at = SkipBlanks(at, end);
    if (at < end && *at++ != ':')
        return std::nullopt;
    if (channel < 1 || channel > ChannelPlan::ChannelCount)
        return QuickLine{LineKind::OutsideChannels, 0, {}};

    // The frequency: digits, maybe a "." and decimals, cut where Parse cuts it.
    at = SkipBlanks(at, end);
    if (at == end || IsQuote(*at))
        return std::nullopt;
    // Scanned as digits and decimals, it is a plain decimal when it starts with a digit and is
    // not too long.
    const char* number = at;
    at = SkipDigits(at, end);
    if (at == number)
        return std::nullopt;
    if (at < end && *at == '.')
        at = SkipDigits(at + 1, end);
    const std::string_view frequency(number, std::size_t(at - number));
    if (frequency.size() > ChannelPlan::LongestPlainDecimal)
        return std::nullopt;
    if (at < end) {
        const char delimiter = *at++;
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

std::optional<Assignment> ParseLine(const QString& line) {
    const ParsedLine parsed = Parse(line);
    if (parsed.kind != LineKind::Sets)
        return std::nullopt;
    return parsed.assignment;
}

QString Reason(LineKind kind) {
    switch (kind) {
    case LineKind::OutsideChannels:
        return QCoreApplication::translate("FreqList", "channel outside 1-27");
    case LineKind::Inactive:
        return QStringLiteral("inactive");
    case LineKind::OutsideFrequency:
        return QCoreApplication::translate("FreqList", "frequency outside ") +
               ChannelPlan::RangeText();
    case LineKind::Skipped:
    case LineKind::Sets:
        break;
    }
    return QString();
}

QString FormatLine(int channel, long double megahertz) {
    return ChannelPlan::BankLabel(channel) + u':' + uUtility::FloatToFileStr(megahertz, 4) +
           QStringLiteral(",A");
}

namespace {

constexpr int kLinesNamed = 5;

void NoteUnused(ReadResult& read, LineKind kind) {
    const QString reason = Reason(kind);
    auto found = std::find_if(read.unused.begin(), read.unused.end(),
                              [&reason](const auto& unused) { return unused.reason == reason; });
    if (found == read.unused.end())
        found = read.unused.insert(read.unused.end(), {reason, 0, {}});
    ++found->count;
    if (found->firstLines.size() < kLinesNamed)
        found->firstLines << read.line;
}

// The last line that set a channel: its number as the quick reading left it, or as converted.
struct LastSetting {
    bool set = false;
    std::string number;
    std::optional<long double> megahertz;

    void Take(std::string_view text) {
        set = true;
        number.assign(text.data(), text.size());
        megahertz.reset();
    }
    void Take(long double value) {
        set = true;
        megahertz = value;
    }
    long double Megahertz() const {
        return megahertz ? *megahertz
                         : uUtility::FileStrToFloat(
                               QString::fromLatin1(number.data(), qsizetype(number.size())));
    }
};

} // namespace

bool Read(const QString& path, ReadResult& read, const TextFileReader::Progress& progress) {
    read = {};
    TextFileReader file(path, progress);
    // The last line for a channel wins; each entry's number is converted and its text made
    // once, at the end.
    std::array<LastSetting, ChannelPlan::ChannelCount> found;
    while (!file.AtEnd()) {
        ++read.line;
        const QByteArrayView bytes = file.ReadLineBytes();
        LineKind kind;
        if (const std::optional<QuickLine> quick = ParseQuick(bytes)) {
            kind = quick->kind;
            if (kind == LineKind::Sets)
                found[std::size_t(quick->channel - 1)].Take(quick->megahertz);
        } else {
            const ParsedLine parsed = Parse(QString::fromLocal8Bit(bytes));
            kind = parsed.kind;
            if (kind == LineKind::Sets)
                found[std::size_t(parsed.assignment.channel - 1)].Take(parsed.assignment.megahertz);
        }
        if (kind == LineKind::Skipped)
            ++read.skipped;
        else if (kind != LineKind::Sets)
            NoteUnused(read, kind);
    }
    if (file.Stopped())
        return false;
    read.loneCarriageReturns = file.LoneCarriageReturns();
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const LastSetting& last = found[std::size_t(channel - 1)];
        if (last.set)
            read.channels.insert(channel, ChannelPlan::EntryText(last.Megahertz()));
    }
    return true;
}

namespace {

// A bank letter, a channel number and a colon, blanks allowed around each.
bool HasListForm(QByteArrayView line) {
    const char* at = SkipBlanks(line.data(), line.data() + line.size());
    const char* const end = line.data() + line.size();
    if (at == end || !((*at >= 'A' && *at <= 'Z') || (*at >= 'a' && *at <= 'z')))
        return false;
    at = SkipBlanks(at + 1, end);
    const char* digits = at;
    at = SkipBlanks(SkipDigits(at, end), end);
    return at != digits && at < end && *at == ':';
}

} // namespace

bool LooksLikeListFile(const QString& path) {
    constexpr qint64 kLooked = qint64(64) * 1024;
    if (QFileInfo(path).size() == 0)
        return true; // nothing to lose
    const QList<QByteArray> lines = TextFileReader::FirstLines(path, kLooked);
    return std::any_of(lines.begin(), lines.end(), HasListForm);
}

Text TextOf(const QStringList& entries) {
    Text text;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const long double megahertz = uUtility::SafeStrToFloat(entries.value(channel - 1), 0);
        if (!ChannelPlan::IsValidFrequency(megahertz))
            continue;
        const QString written = uUtility::FloatToFileStr(megahertz, 4);
        text.bytes += FormatLine(channel, megahertz).toLatin1() + "\r\n";
        if (uUtility::FileStrToFloat(written) != megahertz)
            text.rounded << channel;
    }
    return text;
}

QList<int> Write(const QString& path, const QStringList& entries) {
    const Text text = TextOf(entries);
    TextFileWriter file(path);
    file.Write(text.bytes);
    file.Commit();
    return text.rounded;
}

} // namespace FreqList
