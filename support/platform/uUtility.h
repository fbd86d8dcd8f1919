#pragma once

// Small stateless text and number helpers. Positions in a text count from 1. Number texts use
// the current locale's separators, which are read afresh at every call.

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QtGlobal>

namespace uUtility {

using Float = long double;

QChar LocaleThousandSeparator();
QChar LocaleDecimalSeparator();

// Blanks are every character up to the space: what Trim takes off.
bool IsBlank(QChar c);
constexpr bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
// The longest number text that is converted: far longer than any frequency can be.
constexpr int LongestNumber = 4096;
// True when every byte is below 0x80: such bytes are the same characters in every encoding
// the program reads.
bool IsAscii(QByteArrayView bytes);
QString Trim(const QString& text);

QChar CharAt(const QString& text, int index);
QChar FirstChar(const QString& text);

Float MinF(Float a, Float b);
Float MaxF(Float a, Float b);
qint64 MinI(qint64 a, qint64 b);
qint64 MaxI(qint64 a, qint64 b);
bool InRangeF(Float value, Float a, Float b);
bool InRangeI(qint64 value, qint64 a, qint64 b);

QString PadZeros(const QString& text, int width);
QString IntToStrZ(qint64 value, int width);

// Cuts the next token off the front of `text` (which is trimmed first) and returns it.
// An empty delimiter set means space, ";", ",", tab; the first delimiter of the set that occurs
// in the text decides the cut, whatever its position relative to the others.
QString NextToken(QString& text, const QString& delims = QString());

QString ReplaceAll(QString text, const QString& search, const QString& replacement);

QString IntChars(const QString& text);
QString FloatChars(const QString& text);

qint32 SafeStrToInt(const QString& text);
// The strict integer form behind SafeStrToInt: an optional sign, then decimal digits or "$" and
// hexadecimal digits, nothing else. False when the text is not in that form or out of range.
bool TryStrToInt(const QString& text, qint32& value);
Float LocalStrToFloat(const QString& text); // throws ConversionError
Float SafeStrToFloat(const QString& text, Float defaultValue);
QString FloatToStrFix(Float value, int decimals);

// The frequency list file's own number form, the same under every locale: "." as the decimal
// separator and no thousands separator. Same grammar and error as LocalStrToFloat.
Float FileStrToFloat(const QString& text); // throws ConversionError
// An integer as files hold it, the same whatever the locale: the leading integer characters of
// the trimmed text, without a thousands separator; 0 when they do not convert.
qint32 FileStrToInt(const QString& text);
QString FloatToFileStr(Float value, int decimals);

// ---- Files and drives. Paths use the platform's delimiters (uPathText). ----

// The absolute form of a path, taken from the current directory; empty for an empty path.
QString ExpandFileName(const QString& path);
// The directory part up to and including the last delimiter or, on Windows, drive colon (empty
// when there is none), and the name after it.
QString ExtractFilePath(const QString& path);
QString ExtractFileName(const QString& path);

bool DirExists(const QString& path);
// Creates the directory and its missing parents; throws InOutError for an empty path.
bool MakeDirs(const QString& path);
// True when the file system that holds the path answers; `label` is its label, if it has one.
bool GetVolumeName(const QString& path, QString& label);
bool DriveReady(const QString& path);
bool SafeFileExists(const QString& path);
bool SafeDirExists(const QString& path);
// Makes sure the directory of a file path exists; true when it does afterwards.
bool EnsureFileDir(const QString& path);
// The text with the system's delimiter added, unless it ends in a delimiter already.
QString AddPathDelim(const QString& text);

} // namespace uUtility
