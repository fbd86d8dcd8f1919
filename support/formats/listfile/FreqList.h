#pragma once

// The frequency list file: one line per channel, such as L1:462.5625,A: the bank letter, the
// channel within the bank, the frequency in MHz and the active flag. Numbers in the file always
// use "." and no thousands separator, whatever the user's locale.

#include "platform/TextFile.h"

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace FreqList {

struct Assignment {
    int channel;           // 1..27
    long double megahertz; // a valid frequency
};

// What one line is.
enum class LineKind {
    Skipped,          // blank, or a comment
    Sets,             // sets a channel
    OutsideChannels,  // its channel lies outside 1..27
    Inactive,         // no "A" flag
    OutsideFrequency, // its frequency lies outside 100..800 MHz
};
struct ParsedLine {
    LineKind kind = LineKind::Skipped;
    Assignment assignment{0, 0}; // when it sets a channel
};

// A channel in range whose frequency does not convert raises ConversionError.
ParsedLine Parse(const QString& line);

// What Parse makes of a line in the plain form nearly every list file holds ("L1:462.5625,A"),
// seen straight in its bytes: the number a line sets a channel to is left as its text, to be
// converted once the file is done. Nothing for a line outside that form (bytes that are not
// ASCII, a quoted token, a sign or an exponent, a frequency at the edge of the range...): Parse
// decides those, and may raise.
struct QuickLine {
    LineKind kind = LineKind::Skipped;
    int channel = 0;
    std::string_view megahertz; // when it sets a channel: digits, maybe a "." and decimals
};
std::optional<QuickLine> ParseQuick(QByteArrayView line);
// What one line sets, if anything.
std::optional<Assignment> ParseLine(const QString& line);
// Why a line of that kind sets nothing, as the log says it ("inactive", ...).
QString Reason(LineKind kind);

// The line written for a channel holding a valid frequency, without its line end.
QString FormatLine(int channel, long double megahertz);

// What reading a file found: the entry each channel its lines set holds (the later line for a
// channel wins), where the reading was, and which lines set nothing.
struct ReadResult {
    QMap<int, QString> channels;    // channel -> its entry text, four decimals in the user's locale
    qint64 line = 0;                // the line being read: after an error, the one that raised it
    qint64 loneCarriageReturns = 0; // line ends the file uses that are not ours
    struct Unused {
        QString reason;
        qint64 count = 0;
        QList<qint64> firstLines; // the first few
    };
    QList<Unused> unused; // lines, not blank nor comments, that set no channel
    qint64 skipped = 0;   // blank lines and comments
};

// Reads the whole file into `read`. Raises FileAccessError, or ConversionError for a line whose
// channel lies in the table and whose frequency does not convert (`read.line` then names it).
// The progress hears of each block read and may stop the reading: the answer is then false and
// `read.channels` is empty.
bool Read(const QString& path, ReadResult& read,
          const TextFileReader::Progress& progress = nullptr);

// Whether a file is a frequency list file, one a Save may replace without asking: empty, or
// with a line of the list's form (a bank letter, a channel number and a colon) within its first
// 64 KiB. A file that cannot be read is none.
bool LooksLikeListFile(const QString& path);

// A list file's bytes: a line for each of the entries (channels 1..27) that holds a valid
// frequency, in channel order, and the channels whose frequency needs more than the four
// decimals a line holds, so is written rounded.
struct Text {
    QByteArray bytes;
    QList<int> rounded;
};
Text TextOf(const QStringList& entries);

// Writes TextOf(entries) to the file, replacing it atomically. Answers the channels written
// rounded.
QList<int> Write(const QString& path, const QStringList& entries);

} // namespace FreqList
