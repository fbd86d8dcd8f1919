#include "plan/ClipboardText.h"

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "platform/uUtility.h"

#include <QRegularExpression>

namespace ClipboardText {

QString Copied(const QList<QPair<QString, QString>>& channels) {
    QString text;
    for (const auto& [entry, name] : channels)
        text += entry + u'\t' + name + u'\n';
    return text;
}

namespace {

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

// Where the name starts after the frequency: a tab, else a semicolon, else a comma that is no
// decimal comma; -1 without a name.
qsizetype SeparatorAt(const QString& line) {
    for (const QChar separator : {u'\t', u';'})
        if (const qsizetype at = line.indexOf(separator); at >= 0)
            return at;
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0)
        return -1;
    const bool decimalComma = uUtility::LocaleDecimalSeparator() == u',';
    static const QRegularExpression decimal(QStringLiteral("^\\s*\\d+,\\d+(\\s*MHz)?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (decimalComma) {
        // "462,5625" is a number; "462,5625,Front desk" a number and a name.
        const qsizetype second = line.indexOf(u',', comma + 1);
        if (second < 0)
            return decimal.match(line).hasMatch() ? -1 : comma;
        if (decimal.match(line.left(second)).hasMatch())
            return second;
    }
    return comma;
}

} // namespace

QList<PastedLine> Lines(const QString& text) {
    QList<PastedLine> lines;
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : all.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype at = SeparatorAt(line);
        PastedLine pasted;
        pasted.entry = EntryOf(at < 0 ? line : line.left(at));
        if (at >= 0)
            pasted.name = Details::HeldName(line.mid(at + 1).trimmed());
        lines << pasted;
    }
    return lines;
}

} // namespace ClipboardText
