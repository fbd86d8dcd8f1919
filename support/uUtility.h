#pragma once

// Small stateless text and number helpers. Positions in a text count from 1. Number texts use
// the current locale's separators, which are read afresh at every call.

#include <QChar>
#include <QString>
#include <QtGlobal>

namespace uUtility {

using Float = long double;

QChar LocaleThousandSeparator();
QChar LocaleDecimalSeparator();

bool IsBlank(QChar c);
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
Float LocalStrToFloat(const QString& text); // throws ConversionError
Float SafeStrToFloat(const QString& text, Float defaultValue);
QString FloatToStrFix(Float value, int decimals);

// The frequency list file's own number form, the same under every locale: "." as the decimal
// separator and no thousands separator. Same grammar and error as LocalStrToFloat.
Float FileStrToFloat(const QString& text); // throws ConversionError
QString FloatToFileStr(Float value, int decimals);

} // namespace uUtility
