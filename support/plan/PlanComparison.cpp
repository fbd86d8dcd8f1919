#include "plan/PlanComparison.h"

#include "plan/ChannelPlan.h"
#include "plan/CsvText.h"
#include "plan/PlanEntry.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <utility>

namespace PlanComparison {

namespace {

// An entry as the list file keeps it: a valid frequency by its hertz at four decimals, any
// other text as it is.
QString Kept(const QString& entry) {
    QString text = entry.trimmed();
    if (!ChannelPlan::IsValidFrequencyText(text))
        return text;
    return QString::number(PlanEntry::SavedHertz(uUtility::FileStrToFloat(text)));
}

// A yes-or-no field, by what it says when it is set.
struct Flag {
    const char* key;
    const char* what;
};
constexpr Flag kFlags[] = {{"receive", "receive only"}, {"pair", "transmits on the pair's input"}};

Field FieldOf(const ChannelField& field, const QString& ours, const QString& theirs) {
    for (const Flag& flag : kFlags)
        if (field.key == QLatin1String(flag.key)) {
            const auto said = [](const QString& text) {
                return text.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes");
            };
            return {QString::fromLatin1(flag.what), said(ours), said(theirs)};
        }
    // An unset value reads as the field's own word for it ("Scanned", "As the service").
    const auto said = [&field](const QString& text) {
        if (!text.isEmpty() || field.unset.isEmpty())
            return text;
        return field.unset.contains(QStringLiteral("%1"))
                   ? field.unset.section(QStringLiteral(" (%1)"), 0, 0)
                   : field.unset;
    };
    return {field.key, said(ours), said(theirs)};
}

QString ToneText(const ChannelDetails& details) {
    return details.squelch ? details.squelch->Text() : QStringLiteral("None");
}

} // namespace

QList<Channel> Compare(const Side& ours, const Side& theirs) {
    QList<Channel> channels;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const QString ourEntry = ours.entries.value(channel - 1).trimmed();
        const QString theirEntry = theirs.entries.value(channel - 1).trimmed();
        const ChannelDetails ourDetails = Details::At(ours.details, channel - 1);
        const ChannelDetails theirDetails = Details::At(theirs.details, channel - 1);
        Channel differs;
        differs.channel = channel;
        differs.onlyOurs = !ourEntry.isEmpty() && theirEntry.isEmpty();
        differs.onlyTheirs = ourEntry.isEmpty() && !theirEntry.isEmpty();
        if (Kept(ourEntry) != Kept(theirEntry))
            differs.fields.append({QStringLiteral("frequency"), ourEntry, theirEntry});
        bool toneDone = false;
        for (const ChannelField& field : ChannelFields()) {
            if (field.toneSquelch) {
                if (!std::exchange(toneDone, true) &&
                    ToneText(ourDetails) != ToneText(theirDetails))
                    differs.fields.append(
                        {QStringLiteral("tone"), ToneText(ourDetails), ToneText(theirDetails)});
                continue;
            }
            const QString mine = field.text(ourDetails);
            const QString other = field.text(theirDetails);
            if (mine != other)
                differs.fields.append(FieldOf(field, mine, other));
        }
        if (!differs.fields.isEmpty())
            channels.append(differs);
    }
    return channels;
}

Side Take(const Side& ours, const Side& theirs, const QList<int>& channels) {
    Side taken = ours;
    while (taken.entries.size() < ChannelPlan::ChannelCount)
        taken.entries.append(QString());
    while (taken.details.size() < ChannelPlan::ChannelCount)
        taken.details.append(ChannelDetails());
    for (const int channel : channels) {
        if (channel < 1 || channel > ChannelPlan::ChannelCount)
            continue;
        const QStringList kept = taken.details.at(channel - 1).kept;
        taken.entries[channel - 1] = theirs.entries.value(channel - 1);
        taken.details[channel - 1] = Details::At(theirs.details, channel - 1);
        taken.details[channel - 1].kept = kept;
    }
    return taken;
}

void WriteCsv(const QString& path, const QList<Channel>& channels, const QString& oursTitle,
              const QString& theirsTitle) {
    TextFileWriter file(path);
    file.WriteLine(CsvText::Record(
        {QStringLiteral("Channel"), QStringLiteral("What"), oursTitle, theirsTitle}));
    for (const Channel& channel : channels)
        for (const Field& field : channel.fields)
            file.WriteLine(CsvText::Record(
                {ChannelPlan::ChannelName(channel.channel), field.what, field.ours, field.theirs}));
    file.Commit();
}

QString Html(const QList<Channel>& channels, const QString& heading, const QString& oursTitle,
             const QString& theirsTitle) {
    QString html =
        QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                       "cellpadding=\"3\"><tr><th>Channel</th><th>What</th>"
                       "<th>%2</th><th>%3</th></tr>")
            .arg(heading.toHtmlEscaped(), oursTitle.toHtmlEscaped(), theirsTitle.toHtmlEscaped());
    for (const Channel& channel : channels)
        for (const Field& field : channel.fields)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                        .arg(ChannelPlan::ChannelName(channel.channel), field.what.toHtmlEscaped(),
                             field.ours.toHtmlEscaped(), field.theirs.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

} // namespace PlanComparison
