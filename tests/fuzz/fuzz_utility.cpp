// The text and number helpers with arbitrary text and delimiter sets. NextToken only ever
// shortens the text, and the token with its delimiter (or quotes) accounts for what was cut;
// SafeStrToInt and SafeStrToFloat never raise; LocalStrToFloat raises only the conversion
// error; ReplaceAll gives what replacing the leftmost occurrence until none is left gives.

#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QLocale>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

const QString kDefaultDelimiters = QStringLiteral(" ;,\t");

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// What one NextToken call cut from the front of `trimmed` must be made of the token.
void CheckCut(const QString& trimmed, const QString& token, const QString& rest,
              const QString& delimiters) {
    Require(rest.size() < trimmed.size());
    const QString cut = trimmed.left(trimmed.size() - rest.size());
    Require(trimmed.endsWith(rest));
    const QChar first = trimmed.at(0);
    if (first == u'"' || first == u'\'') {
        // The quote, the text inside (returned within double quotes, or bare when unclosed or
        // empty single quotes), the closing quote and at most one more character.
        if (rest.isEmpty() && cut.mid(1) == token)
            return; // no closing quote: the rest of the text as it stands
        QString inner = token;
        if (inner.size() >= 2 && inner.startsWith(u'"') && inner.endsWith(u'"'))
            inner = inner.mid(1, inner.size() - 2);
        Require(cut.mid(1).startsWith(inner));
        Require(cut.size() <= inner.size() + 3);
        return;
    }
    if (rest.isEmpty() && cut == token)
        return; // no delimiter: the whole text
    Require(cut == token + cut.right(1));
    Require(delimiters.contains(cut.right(1).at(0)));
}

// ReplaceAll as it reads: the leftmost occurrence replaced, again and again. Replacements that
// never end (a replacement that makes the text longer and a new occurrence each time) are cut
// short: then nothing is compared.
std::optional<QString> ReplacedOneByOne(QString text, const QString& search,
                                        const QString& replacement) {
    if (search.isEmpty() || replacement.contains(search))
        return text;
    for (int step = 0, at = int(text.indexOf(search)); at >= 0;
         ++step, at = int(text.indexOf(search))) {
        if (step > 4096)
            return std::nullopt;
        text.replace(at, search.size(), replacement);
    }
    return text;
}

void CheckReplaceAll(const QString& input) {
    // The input's first two characters are the search and the third the replacement, which
    // keeps both short and lets the fuzzer make them meet.
    if (input.size() < 3)
        return;
    const QString search = input.left(2);
    const QString replacement = input.mid(2, 1);
    const QString text = input.mid(3);
    for (const QString& what : {search, search.left(1)}) {
        for (const QString& with : {replacement, QString(), replacement + replacement}) {
            if (const std::optional<QString> expected = ReplacedOneByOne(text, what, with))
                Require(uUtility::ReplaceAll(text, what, with) == *expected);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    QLocale::setDefault(QLocale(data[0] & 1 ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
    const std::size_t delimiterCount = std::min<std::size_t>(data[1] % 6, size - 2);
    const QString delimiters =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 2), qsizetype(delimiterCount));
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2 + delimiterCount),
                          qsizetype(size - 2 - delimiterCount));

    QString text = input;
    const QString& effective = delimiters.isEmpty() ? kDefaultDelimiters : delimiters;
    for (int guard = 0; guard <= input.size() + 1; ++guard) {
        const QString trimmed = uUtility::Trim(text);
        const QString token = uUtility::NextToken(text, delimiters);
        if (trimmed.isEmpty()) {
            Require(token.isEmpty() && text.isEmpty());
            break;
        }
        CheckCut(trimmed, token, text, effective);
    }
    Require(text.isEmpty());

    CheckReplaceAll(input);
    uUtility::SafeStrToInt(input);
    uUtility::SafeStrToFloat(input, 0);
    try {
        uUtility::LocalStrToFloat(input);
    } catch (const ConversionError&) {
    }
    return 0;
}
