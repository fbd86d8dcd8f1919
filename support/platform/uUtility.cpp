// Texts and numbers: trimming, tokens, and number texts in the locale's and in the files' form.

#include "platform/uUtility.h"

#include "platform/Errors.h"
#include "platform/uFloatText.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace uUtility {

namespace {

const QString kDefaultDelimiters = QStringLiteral(" ;,\t");

// A locale separator is one character; a locale that gives none (or a longer text) counts as
// having no such separator, shown as a NUL that never occurs in typed text.
QChar SingleChar(const QString& separator) {
    return separator.size() == 1 ? separator.at(0) : QChar(u'\0');
}

bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int HexValue(QChar c) {
    if (IsDigit(c))
        return c.unicode() - u'0';
    return (c.toLower().unicode() - u'a') + 10;
}

bool IsIntChar(QChar c) {
    return c == u'$' || c == u'+' || c == u'-' || IsHexDigit(c);
}

bool IsFloatChar(QChar c, QChar decimal) {
    return c == u'+' || c == u'-' || IsDigit(c) || c == decimal;
}

QString RemoveThousandSeparators(const QString& text) {
    const QChar thousands = LocaleThousandSeparator();
    if (thousands.isNull())
        return text;
    return ReplaceAll(text, QString(thousands), QString());
}

template <typename Predicate> QString LeadingRun(const QString& text, Predicate belongs) {
    int length = 0;
    while (length < text.size() && belongs(text.at(length)))
        ++length;
    return text.left(length);
}

// Removes the quoted token at the front of `text` (its opening quote already removed).
QString CutQuotedToken(QString& text, QChar quote) {
    const int closing = text.indexOf(quote);
    if (closing < 0) {
        QString token = text;
        text.clear();
        return token;
    }
    if (closing == 0 && quote == u'\'') {
        text.remove(0, 1);
        return QString();
    }
    QString token = QStringLiteral("\"") + text.left(closing) + QStringLiteral("\"");
    text.remove(0, qMin(closing + 2, int(text.size())));
    return token;
}

// Parses an optional sign and then decimal digits or "$" and hexadecimal digits.
bool ParseInt32(const QString& text, qint32& result) {
    int pos = 0;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    const bool hex = pos < text.size() && text.at(pos) == u'$';
    if (hex)
        ++pos;
    if (pos >= text.size())
        return false;
    quint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (hex ? !IsHexDigit(c) : !IsDigit(c))
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + quint64(HexValue(c));
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    if (hex) {
        const auto value = qint32(quint32(magnitude)); // two's complement: $FFFFFFFF is -1
        result = negative ? qint32(0u - quint32(value)) : value;
        return true;
    }
    const qint64 signedValue = negative ? -qint64(magnitude) : qint64(magnitude);
    if (signedValue < std::numeric_limits<qint32>::min() ||
        signedValue > std::numeric_limits<qint32>::max())
        return false;
    result = qint32(signedValue);
    return true;
}

// Checks the whole text against: spaces, sign, digits, [decimal digits], [exponent], spaces.
// On success `plain` holds the number with "." as its decimal point, ready for a C conversion.
bool ToPlainNumber(const QString& text, QChar decimal, std::string& plain) {
    int pos = 0;
    const int end = text.size();
    auto skipSpaces = [&] {
        while (pos < end && text.at(pos) == u' ')
            ++pos;
    };
    auto takeDigits = [&] {
        int count = 0;
        while (pos < end && IsDigit(text.at(pos))) {
            plain += char(text.at(pos).unicode());
            ++pos;
            ++count;
        }
        return count;
    };
    skipSpaces();
    if (pos < end && (text.at(pos) == u'+' || text.at(pos) == u'-'))
        plain += char(text.at(pos++).unicode());
    int mantissaMarks = takeDigits();
    if (pos < end && text.at(pos) == decimal) {
        ++pos;
        if (mantissaMarks == 0)
            plain += '0'; // ".5" and a lone separator read as 0.5 and 0
        plain += '.';
        ++mantissaMarks;
        takeDigits();
    }
    if (mantissaMarks == 0)
        return false;
    if (pos < end && (text.at(pos) == u'e' || text.at(pos) == u'E')) {
        ++pos;
        plain += 'e';
        if (pos < end && (text.at(pos) == u'+' || text.at(pos) == u'-'))
            plain += char(text.at(pos++).unicode());
        if (takeDigits() == 0)
            return false;
    }
    skipSpaces();
    return pos == end;
}

// For a number that does not fit a Float: true when it is too small rather than too large,
// that is when its first significant digit stands after the decimal point once the exponent
// is applied. `plain` is in the form ToPlainNumber gives.
bool IsTooSmall(const std::string& plain) {
    const std::size_t exponentAt = plain.find('e');
    const std::string mantissa = plain.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    if (firstSignificant == std::string::npos)
        return true; // zero
    // The power of ten of the first significant digit, before the exponent.
    long long magnitude = firstSignificant < point ? (long long)(point - firstSignificant) - 1
                                                   : -(long long)(firstSignificant - point);
    if (exponentAt != std::string::npos) {
        const std::string digits = plain.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        long long exponent = 0;
        for (const char c : digits)
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1LL << 40); // far past any Float
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude < 0;
}

Float ParseFloat(const QString& number, QChar decimal) {
    // Past the longest number: not a number, shown shortened.
    if (number.size() > LongestNumber)
        throw ConversionError(number.left(32) + QStringLiteral("..."));
    std::string plain;
    if (!ToPlainNumber(number, decimal, plain))
        throw ConversionError(number);
    Float value = 0;
    const char* end = plain.data() + plain.size();
    const char* first = plain.data() + (plain.front() == '+' ? 1 : 0); // from_chars takes no "+"
    const auto [stop, error] = uFloatText::Read(first, end, value);
    if (stop != end)
        throw ConversionError(number);
    // Only a number too large fails; one too small to tell from zero is zero.
    if (error == std::errc::result_out_of_range && IsTooSmall(plain))
        return plain.front() == '-' ? -Float(0) : Float(0);
    if (error != std::errc() || std::isinf(value))
        throw ConversionError(number);
    return value;
}

QString FormatFixed(Float value, int decimals, QChar decimal) {
    decimals = std::max(decimals, 0);
    char small[128];
    std::to_chars_result written =
        std::to_chars(small, small + sizeof small, value, std::chars_format::fixed, decimals);
    QString result = QString::fromLatin1(small, written.ptr - small);
    if (written.ec != std::errc()) {
        // Room for the largest long double written out in full.
        std::string large(5000 + std::size_t(decimals), '\0');
        written = std::to_chars(large.data(), large.data() + large.size(), value,
                                std::chars_format::fixed, decimals);
        result = QString::fromLatin1(large.data(), written.ptr - large.data());
    }
    if (decimal != u'.')
        result.replace(u'.', decimal);
    return Trim(result);
}

} // namespace

QChar LocaleThousandSeparator() {
    return SingleChar(QLocale().groupSeparator());
}

QChar LocaleDecimalSeparator() {
    return SingleChar(QLocale().decimalPoint());
}

bool IsBlank(QChar c) {
    return c.unicode() <= 0x20;
}

bool IsAscii(QByteArrayView bytes) {
    const char* text = bytes.data();
    const char* const end = text + bytes.size();
    // Eight bytes at a time: the top bit of each tells.
    for (; end - text >= 8; text += 8) {
        std::uint64_t word;
        std::memcpy(&word, text, sizeof word);
        if (word & 0x8080808080808080ull)
            return false;
    }
    for (; text < end; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    return true;
}

QString Trim(const QString& text) {
    int first = 0;
    int last = text.size() - 1;
    while (first <= last && IsBlank(text.at(first)))
        ++first;
    while (last >= first && IsBlank(text.at(last)))
        --last;
    return text.mid(first, last - first + 1);
}

QChar CharAt(const QString& text, int index) {
    if (index < 1 || index > text.size())
        return QChar(u' ');
    return text.at(index - 1);
}

QChar FirstChar(const QString& text) {
    return CharAt(text, 1);
}

Float MinF(Float a, Float b) {
    return a < b ? a : b;
}
Float MaxF(Float a, Float b) {
    return a > b ? a : b;
}
qint64 MinI(qint64 a, qint64 b) {
    return a < b ? a : b;
}
qint64 MaxI(qint64 a, qint64 b) {
    return a > b ? a : b;
}

bool InRangeF(Float value, Float a, Float b) {
    if (std::isnan(value) || std::isnan(a) || std::isnan(b))
        return false;
    return MinF(a, b) <= value && value <= MaxF(a, b);
}

bool InRangeI(qint64 value, qint64 a, qint64 b) {
    return MinI(a, b) <= value && value <= MaxI(a, b);
}

QString PadZeros(const QString& text, int width) {
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), QChar(u'0')) + text;
}

QString IntToStrZ(qint64 value, int width) {
    return PadZeros(QString::number(value), width);
}

QString NextToken(QString& text, const QString& delims) {
    const QString& delimiters = delims.isEmpty() ? kDefaultDelimiters : delims;
    text = Trim(text);
    if (text.isEmpty())
        return QString();
    const QChar first = text.at(0);
    if (first == u'"' || first == u'\'') {
        text.remove(0, 1);
        return CutQuotedToken(text, first);
    }
    for (const QChar delimiter : delimiters) {
        const int cut = text.indexOf(delimiter);
        if (cut >= 0) {
            QString token = text.left(cut);
            text.remove(0, cut + 1);
            return token;
        }
    }
    QString token = text;
    text.clear();
    return token;
}

// Replaces the leftmost occurrence again and again until none is left, so that occurrences a
// replacement forms go too, in one pass: the text is fed to the result a character at a time,
// and whenever the result ends in `search` that end becomes the replacement, whose characters
// are fed before the rest of the text. The part of the result behind the last character fed
// never holds an occurrence, so the first one that ends is the leftmost.
QString ReplaceAll(QString text, const QString& search, const QString& replacement) {
    if (search.isEmpty() || replacement.contains(search) || !text.contains(search))
        return text;
    QString result;
    result.reserve(text.size());
    QString fedFirst; // replacement characters still to feed, the next one last
    qsizetype next = 0;
    while (next < text.size() || !fedFirst.isEmpty()) {
        if (fedFirst.isEmpty()) {
            result += text.at(next++);
        } else {
            result += fedFirst.back();
            fedFirst.chop(1);
        }
        if (result.endsWith(search)) {
            result.chop(search.size());
            for (qsizetype at = replacement.size(); at-- > 0;)
                fedFirst += replacement.at(at);
        }
    }
    return result;
}

QString IntChars(const QString& text) {
    return LeadingRun(RemoveThousandSeparators(Trim(text)), IsIntChar);
}

QString FloatChars(const QString& text) {
    const QChar decimal = LocaleDecimalSeparator();
    return LeadingRun(RemoveThousandSeparators(Trim(text)),
                      [decimal](QChar c) { return IsFloatChar(c, decimal); });
}

bool TryStrToInt(const QString& text, qint32& value) {
    return ParseInt32(text, value);
}

qint32 SafeStrToInt(const QString& text) {
    qint32 value = 0;
    return ParseInt32(IntChars(text), value) ? value : 0;
}

Float LocalStrToFloat(const QString& text) {
    return ParseFloat(RemoveThousandSeparators(text), LocaleDecimalSeparator());
}

Float FileStrToFloat(const QString& text) {
    return ParseFloat(text, QChar(u'.'));
}

qint32 FileStrToInt(const QString& text) {
    qint32 value = 0;
    return ParseInt32(LeadingRun(Trim(text), IsIntChar), value) ? value : 0;
}

Float SafeStrToFloat(const QString& text, Float defaultValue) {
    try {
        return LocalStrToFloat(FloatChars(text));
    } catch (const ConversionError&) {
        return defaultValue;
    }
}

QString FloatToStrFix(Float value, int decimals) {
    return FormatFixed(value, decimals, LocaleDecimalSeparator());
}

QString FloatToFileStr(Float value, int decimals) {
    return FormatFixed(value, decimals, QChar(u'.'));
}

} // namespace uUtility
