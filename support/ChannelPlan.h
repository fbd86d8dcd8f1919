#pragma once

// The radio's channel plan: 27 channels in three banks of nine, and what counts as a frequency
// the radio takes.

#include <QChar>
#include <QString>

namespace ChannelPlan {

constexpr int ChannelCount = 27;
constexpr int BankSize = 9;
constexpr long double MinFrequency = 100; // MHz, inclusive
constexpr long double MaxFrequency = 800; // MHz, inclusive

// The built-in "USA Standard" preset, channels 1 to 15 in order.
extern const QString USAStandardList;

// A cell text holds a valid frequency when its leading number, read in the user's locale,
// lies from 100 to 800 MHz inclusive. Texts without a number count as 0.
bool IsValidFrequency(long double megahertz);
bool IsValidFrequencyText(const QString& text);

// The bank of a channel (1..27): its letter and the channel's number within the bank (1..9).
QChar BankLetter(int channel);
int ChannelInBank(int channel);

} // namespace ChannelPlan
