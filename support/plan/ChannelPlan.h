#pragma once

// The radio's channel plan: 27 channels in three banks of nine, what counts as a frequency the
// radio takes, and how a frequency is written into a channel's entry.

#include "platform/uUtility.h"

#include <QChar>
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ChannelPlan {

constexpr int ChannelCount = 27;
constexpr int BankSize = 9;
constexpr long double MinFrequency = 100; // MHz, inclusive
constexpr long double MaxFrequency = 800; // MHz, inclusive

// The banks, in channel order: L holds channels 1-9, M 10-18, H 19-27.
struct Bank {
    QChar letter;
    int firstChannel;
};
constexpr Bank Banks[] = {{u'L', 1}, {u'M', 10}, {u'H', 19}};

// The most an entry typed or pasted keeps: a frequency needs far fewer characters, and a cell
// that held a whole pasted file would slow every command that reads the plan.
constexpr int EntryLength = 64;

// The built-in "USA Standard" preset, channels 1 to 15 in order.
extern const QString USAStandardList;

// A cell text holds a valid frequency when its leading number, read in the user's locale,
// lies from 100 to 800 MHz inclusive. Texts without a number count as 0.
bool IsValidFrequency(long double megahertz);
bool IsValidFrequencyText(const QString& text);

// A number written plainly: digits, maybe a "." and more digits, at most 4,096 characters (what
// the number conversion takes). Such a number converts without fail, and where it lies against
// the range can be told from its whole megahertz without converting it, unless it stands right
// at an edge (99.999... may round up to 100, 800.000...1 down to 800): then nothing is told.
constexpr std::size_t LongestPlainDecimal = uUtility::LongestNumber;
bool IsPlainDecimal(std::string_view text);
enum class RangeSide { Below, Within, Above };
std::optional<RangeSide> PlainDecimalSide(std::string_view plainDecimal);

// "100-800 MHz"
QString RangeText();

// What an entry holds, as Pack sees it.
enum class EntryKind { Empty, Valid, NotANumber, BelowRange, AboveRange };
struct EntryCheck {
    EntryKind kind = EntryKind::Empty;
    long double megahertz = 0; // the number read, 0 when there is none
};
EntryCheck CheckEntry(const QString& text);
// Why Pack removes an entry of that kind ("not a number", "below 100 MHz", "above 800 MHz");
// empty for the kinds it keeps.
QString Reason(EntryKind kind);

// The text an entry gets for a frequency: four decimals with the locale's decimal separator.
QString EntryText(long double megahertz);
// The text an entry gets for a plain decimal number as a file has it (IsPlainDecimal): the
// same number exactly, with at least four decimals and no trailing zero past the fourth, and
// the locale's decimal separator ("446.006250" is 446.00625).
QString EntryTextOf(const QString& plainDecimal);

// The bank of a channel (1..27): its letter and the channel's number within the bank (1..9).
QChar BankLetter(int channel);
int ChannelInBank(int channel);
// How a channel is named to the user ("CH 07") and its bank label ("L7").
QString ChannelName(int channel);
QString BankLabel(int channel);
// The channel number a bank letter adds to a channel within its bank: 9 for M, 18 for H, and
// 0 for L and any other character.
int BankOffset(QChar letter);

} // namespace ChannelPlan
