#include "plan/ClipboardText.h"

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "platform/uUtility.h"

#include <QRegularExpression>
#include <algorithm>

namespace ClipboardText {

QString Copied(const QList<QPair<QString, QString>>& channels) {
    QString text;
    for (const auto& [entry, name] : channels)
        text += entry + u'\t' + name + u'\n';
    return text;
}

namespace {

// How much of a line is read: a frequency, a separator and a name fit well within it.
constexpr qsizetype LineLength = qsizetype(4) * ChannelPlan::EntryLength;

QString WithoutControlCharacters(QString text) {
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

// The frequency part as it would be typed: without a unit, in the locale's separator.
QString EntryOf(QString text) {
    text = text.trimmed();
    static const QRegularExpression unit(QStringLiteral("\\s*MHz$"),
                                         QRegularExpression::CaseInsensitiveOption);
    text.remove(unit);
    if (ChannelPlan::IsPlainDecimal(text.toStdString()) && text.contains(u'.'))
        return ChannelPlan::EntryTextOf(text);
    return text;
}

// A number with a decimal comma, maybe with its unit: "462,5625", "462,5625 MHz".
bool IsDecimalCommaNumber(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^\\s*\\d+,\\d+(\\s*MHz)?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return decimal.match(text).hasMatch();
}

struct Split {
    QString frequency;
    std::optional<QString> name;
};

// The frequency and the name of a line. The name ends where a next column starts.
Split SplitLine(const QString& line) {
    for (const QChar separator : {u'\t', u';'})
        if (const qsizetype at = line.indexOf(separator); at >= 0)
            return {line.left(at), line.mid(at + 1).section(separator, 0, 0)};
    if (const qsizetype comma = line.indexOf(u','); comma >= 0) {
        const qsizetype second = line.indexOf(u',', comma + 1);
        if (second < 0 && IsDecimalCommaNumber(line))
            return {line, std::nullopt};
        const qsizetype at =
            second >= 0 && IsDecimalCommaNumber(line.left(second)) ? second : comma;
        return {line.left(at), line.mid(at + 1).section(u',', 0, 0)};
    }
    // "462.5875 MHz (FRS 2)": a number, its unit and a name.
    static const QRegularExpression withUnit(
        QStringLiteral("^(\\s*\\d+(?:[.,]\\d+)?\\s*MHz)\\s+(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = withUnit.match(line); match.hasMatch()) {
        QString name = match.captured(2).trimmed();
        if (name.startsWith(u'(') && name.endsWith(u')'))
            name = name.mid(1, name.size() - 2);
        return {match.captured(1), name};
    }
    return {line, std::nullopt};
}

} // namespace

Pasted Lines(const QString& text, int most) {
    // The lines, each ending in LF, CR LF or a CR alone; no copy of the whole text is made.
    QList<QStringView> all;
    qsizetype lineCount = 0;
    const QStringView view(text);
    qsizetype start = 0;
    qsizetype lastWithText = -1;
    QString firstLeftOut;
    while (start < view.size()) {
        qsizetype end = start;
        while (end < view.size() && view[end] != u'\n' && view[end] != u'\r')
            ++end;
        const QStringView line = view.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            lastWithText = lineCount;
        if (all.size() < most)
            all << line;
        else if (lineCount == most)
            firstLeftOut = line.left(40).toString();
        ++lineCount;
        start =
            end + (end + 1 < view.size() && view[end] == u'\r' && view[end + 1] == u'\n' ? 2 : 1);
    }
    Pasted pasted;
    pasted.lineCount = lastWithText + 1; // blank lines at the end are none
    all.resize(std::min(all.size(), pasted.lineCount));
    if (pasted.lineCount > all.size())
        pasted.firstLeftOut = firstLeftOut;
    bool anyName = false;
    for (const QStringView line : all) {
        const Split split = SplitLine(line.left(LineLength).toString());
        PastedLine one;
        one.entry = EntryOf(WithoutControlCharacters(split.frequency));
        one.entryCut = one.entry.size() > ChannelPlan::EntryLength;
        one.entry.truncate(ChannelPlan::EntryLength);
        if (split.name) {
            one.name = Details::HeldName(split.name->trimmed());
            anyName = true;
        }
        pasted.lines << one;
    }
    if (anyName)
        for (PastedLine& line : pasted.lines)
            if (line.entry.isEmpty() && !line.name)
                line.name = QString();
    return pasted;
}

} // namespace ClipboardText
