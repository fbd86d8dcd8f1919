#include "formats/listfile/CompanionFile.h"

#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Product.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace CompanionFile {

namespace {

constexpr qsizetype kLongestLine = 4096;

// The channel a bank label names ("L1" .. "H9"), or 0.
int ChannelOfLabel(const QString& label) {
    if (label.size() != 2 || label.at(1) < u'1' || label.at(1) > u'9')
        return 0;
    for (const ChannelPlan::Bank& bank : ChannelPlan::Banks)
        if (label.at(0) == bank.letter)
            return bank.firstChannel + label.at(1).digitValue() - 1;
    return 0;
}

QStringList Fields(const ChannelDetails& details) {
    QStringList fields;
    for (const ChannelField& field : ChannelFields())
        if (const QString text = field.text(details); !text.isEmpty())
            fields << field.key + u'=' + text;
    return fields;
}

// A line's details, or why it cannot be read.
struct ParsedLine {
    int channel = 0;
    QString frequency;
    ChannelDetails details;
    QString refused;
    QString refusedKind; // the reason, without what is particular to the line
};

// What a line that is not applied is told, in the user's language.
QString Told(const char* why) {
    return QCoreApplication::translate("CompanionFile", why);
}
const char* const kNoChannel = QT_TRANSLATE_NOOP("CompanionFile", "they name no channel");
const char* const kNoNumber = QT_TRANSLATE_NOOP("CompanionFile", "their frequency is not a number");
const char* const kNoSetting =
    QT_TRANSLATE_NOOP("CompanionFile", "they hold what is no setting of a channel");
const char* const kBadValue =
    QT_TRANSLATE_NOOP("CompanionFile", "a setting's value cannot be held");

void ParseFields(const QStringList& fields, ParsedLine& parsed);

ParsedLine Parse(const QString& line) {
    ParsedLine parsed;
    const QStringList fields = line.split(u'\t');
    parsed.channel = ChannelOfLabel(fields.value(0));
    if (parsed.channel == 0) {
        parsed.refused = QCoreApplication::translate("CompanionFile", "\"%1\" names no channel")
                             .arg(fields.value(0).left(20));
        parsed.refusedKind = Told(kNoChannel);
        return parsed;
    }
    parsed.frequency = fields.value(1);
    if (parsed.frequency.size() > 20 ||
        !ChannelPlan::IsPlainDecimal(parsed.frequency.toStdString())) {
        parsed.refused =
            QCoreApplication::translate("CompanionFile", "its frequency \"%1\" is not a number")
                .arg(parsed.frequency.left(20));
        parsed.refusedKind = Told(kNoNumber);
        return parsed;
    }
    ParseFields(fields.mid(2), parsed);
    return parsed;
}

// The settings of a line, after its channel and frequency.
void ParseFields(const QStringList& fields, ParsedLine& parsed) {
    QHash<QString, QString> values;
    for (qsizetype at = 0; at < fields.size(); ++at) {
        const qsizetype equals = fields.at(at).indexOf(u'=');
        const QString key = fields.at(at).left(equals);
        if (equals < 0 || values.contains(key)) {
            parsed.refused =
                QCoreApplication::translate("CompanionFile",
                                            "\"%1\" is no setting, or a second one of its name")
                    .arg(fields.at(at).left(20));
            parsed.refusedKind = Told(kNoSetting);
            return;
        }
        values.insert(key, fields.at(at).mid(equals + 1));
    }
    static const QSet<QString> known = [] {
        QSet<QString> keys;
        for (const ChannelField& field : ChannelFields())
            keys << field.key;
        return keys;
    }();
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        if (!known.contains(value.key())) {
            parsed.refused =
                QCoreApplication::translate("CompanionFile", "\"%1\" is no setting of a channel")
                    .arg(value.key().left(20));
            parsed.refusedKind = Told(kNoSetting);
            return;
        }
    for (const ChannelField& field : ChannelFields()) {
        const auto value = values.constFind(field.key);
        if (value == values.cend())
            continue;
        if (const std::optional<QString> why = field.Set(parsed.details, *value)) {
            parsed.refused = why->left(80);
            return;
        }
    }
}

} // namespace

QString DetailsText(const ChannelDetails& details) {
    return Fields(details).join(u'\t');
}

std::optional<ChannelDetails> DetailsOfText(const QString& text) {
    ParsedLine parsed;
    if (!text.isEmpty())
        ParseFields(text.split(u'\t'), parsed);
    if (!parsed.refused.isEmpty())
        return std::nullopt;
    return parsed.details;
}

QString PathFor(const QString& listFile) {
    return listFile + QStringLiteral(".channels");
}

namespace {

QString Heading(const QString& listFile) {
    return QStringLiteral("# %1: names and settings of the channels of %2")
        .arg(QString::fromUtf8(Product::Name), QFileInfo(listFile).fileName().simplified());
}

// The heading every companion the program writes starts with, whatever list file it names.
QByteArray HeadingStart() {
    return QStringLiteral("# %1: names and settings of the channels of ")
        .arg(QString::fromUtf8(Product::Name))
        .toUtf8();
}

// The site's lines: "site<TAB>group<TAB>462.600000<TAB>name", a range kept out
// "site<TAB>group<TAB>470.000000-476.000000<TAB>name", and a zone's lines end in "<TAB>zone".
const QString kSiteKey = QStringLiteral("site\t");
const QString kZone = QStringLiteral("zone");

QStringList SiteLines(const Site& site) {
    QStringList lines;
    for (const Site::Group& group : site.groups) {
        const auto add = [&](const QString& frequency, const QString& name) {
            QStringList fields{QStringLiteral("site"), group.name, frequency, name};
            if (group.zone)
                fields << kZone;
            lines << fields.join(u'\t');
        };
        for (const Site::Carrier& carrier : group.carriers)
            add(Details::MegahertzText(carrier.hertz), carrier.name);
        for (const Site::Range& range : group.ranges)
            add(Details::MegahertzText(range.lowHertz) + u'-' +
                    Details::MegahertzText(range.highHertz),
                range.name);
    }
    return lines;
}

// Adds a site's line to the site, its carrier or range to the group of its name (the last one
// of it, or a new one at the end); false for a line that is none.
bool ReadSiteLine(const QString& line, Site& site) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 4 || fields.size() > 5 || (fields.size() == 5 && fields.at(4) != kZone) ||
        fields.at(1).trimmed().isEmpty() ||
        Details::CheckLine(QStringLiteral("the group"), fields.at(1),
                           ChannelDetails::NameLength * 2) ||
        Details::CheckName(fields.at(3)))
        return false;
    const Site::Read read = Site::FromText(fields.at(2));
    if (!read.problems.isEmpty() || read.site.groups.size() != 1)
        return false;
    const Site::Group& one = read.site.groups.first();
    if (one.carriers.size() + one.ranges.size() != 1)
        return false;
    if (site.groups.isEmpty() || site.groups.last().name != fields.at(1))
        site.groups.append({fields.at(1), {}});
    Site::Group& group = site.groups.last();
    group.zone = group.zone || fields.size() == 5;
    if (one.carriers.isEmpty())
        group.ranges.append(
            {one.ranges.first().lowHertz, one.ranges.first().highHertz, fields.at(3)});
    else
        group.carriers.append({one.carriers.first().hertz, fields.at(3)});
    return true;
}

// Why the companion's bytes are refused whole, if they are.
std::optional<QString> RefusalOf(const QByteArray& bytes) {
    if (bytes.size() > IniFile::kLargestFile)
        return QCoreApplication::translate("CompanionFile",
                                           "it is larger than %1 KiB, more than such a file holds")
            .arg(IniFile::kLargestFile / 1024);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        return QCoreApplication::translate("CompanionFile", "it is not UTF-8 text");
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> TextOf(const QString& listFile, const QStringList& entries,
                                 const QList<ChannelDetails>& details, const QStringList& unplaced,
                                 qsizetype* leftOut, const Site& site) {
    QStringList lines;
    QStringList kept;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const ChannelDetails held = Details::At(details, channel - 1);
        // A kept line goes with its channel, under the channel's label of now.
        for (const QString& line : held.kept) {
            const qsizetype tab = line.indexOf(u'\t');
            kept << ChannelPlan::BankLabel(channel) + (tab < 0 ? QString() : line.mid(tab));
        }
        const PlanEntry::Resolved entry = PlanEntry::Parse(entries.value(channel - 1));
        const QStringList fields = Fields(held);
        if (fields.isEmpty() || !entry.IsValid())
            continue;
        lines << (QStringList{ChannelPlan::BankLabel(channel),
                              uUtility::FloatToFileStr(entry.megahertz, 4)} +
                  fields)
                     .join(u'\t');
    }
    lines << SiteLines(site);
    kept << unplaced;
    if (lines.isEmpty() && kept.isEmpty())
        return std::nullopt;
    // UTF-8 on every system, whatever its code page: a name may be of any script.
    lines.prepend(Heading(listFile));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // Kept lines only as far as Read reads the file back: one past its limit would lose all.
    if (!kept.isEmpty())
        bytes += "# Not applied when this file was last read, kept as they were:\r\n";
    for (qsizetype at = 0; at < kept.size(); ++at) {
        const QByteArray line = kept.at(at).toUtf8() + "\r\n";
        if (bytes.size() + line.size() > IniFile::kLargestFile) {
            if (leftOut)
                *leftOut = kept.size() - at;
            break;
        }
        bytes += line;
    }
    return bytes;
}

Standing StandingOf(const QString& listFile) {
    const QString path = PathFor(listFile);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Standing::Missing;
    if (!info.isFile())
        return info.exists() ? Standing::NotAFile : Standing::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Standing::Refused;
    QByteArray bytes = file.read(IniFile::kLargestFile + 1);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (!bytes.startsWith(HeadingStart()))
        return Standing::Foreign;
    return RefusalOf(bytes) ? Standing::Refused : Standing::Own;
}

ReadResult Read(const QString& listFile, const QStringList& entries) {
    ReadResult result;
    result.details = QList<ChannelDetails>(ChannelPlan::ChannelCount);
    const QString path = PathFor(listFile);
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.found = true;
    const auto refuse = [&result, &path](const QString& why) {
        result.refused = true;
        result.log << QCoreApplication::translate(
                          "CompanionFile",
                          "The channels' names and settings in %1 are not read: %2")
                          .arg(path, why);
        return result;
    };
    if (!info.isFile())
        return refuse(QCoreApplication::translate("CompanionFile", "it is not a regular file"));
    if (info.size() > IniFile::kLargestFile)
        return refuse(QCoreApplication::translate(
                          "CompanionFile", "it is larger than %1 KiB, more than such a file holds")
                          .arg(IniFile::kLargestFile / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.read(IniFile::kLargestFile + 1);
    if (const std::optional<QString> why = RefusalOf(bytes))
        return refuse(*why);
    const QString text = QString::fromUtf8(bytes);
    QSet<int> seen;
    qsizetype lineNumber = 0;
    // Lines not applied, told by reason: the first few each, the rest counted.
    struct Refusals {
        qsizetype count = 0;
    };
    QHash<QString, Refusals> byKind;
    QStringList kinds; // in the order first met
    constexpr qsizetype kToldEach = 3;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (QString line : text.split(lineEnd)) {
        ++lineNumber;
        if (line.startsWith(u'\uFEFF') && lineNumber == 1)
            line.remove(0, 1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const auto notApplied = [&](int channel, const QString& kind, const QString& why) {
            // Kept as it stood: on its channel, or with the plan when it names none.
            if (channel > 0)
                result.details[channel - 1].kept << line;
            else
                result.unplaced << line;
            Refusals& refusals = byKind[kind];
            if (refusals.count++ == 0)
                kinds << kind;
            if (refusals.count <= kToldEach)
                result.log << QCoreApplication::translate("CompanionFile",
                                                          "%1, line %2 is not applied: %3")
                                  .arg(path)
                                  .arg(lineNumber)
                                  .arg(why);
        };
        if (line.size() > kLongestLine) {
            notApplied(
                0,
                QCoreApplication::translate("CompanionFile", "they are longer than %1 characters")
                    .arg(kLongestLine),
                QCoreApplication::translate("CompanionFile", "it is longer than %1 characters")
                    .arg(kLongestLine));
            continue;
        }
        if (line.startsWith(kSiteKey)) {
            if (!ReadSiteLine(line, result.site))
                notApplied(
                    0,
                    QCoreApplication::translate("CompanionFile", "they are no carrier of the site"),
                    QCoreApplication::translate(
                        "CompanionFile", "it is no carrier of the site: a group, a frequency in "
                                         "MHz and a name"));
            continue;
        }
        const ParsedLine parsed = Parse(line);
        if (!parsed.refused.isEmpty()) {
            notApplied(parsed.channel,
                       parsed.refusedKind.isEmpty() ? Told(kBadValue) : parsed.refusedKind,
                       parsed.refused);
            continue;
        }
        // A line that gives its channel nothing (a tone's values without a tone mode) is kept,
        // and leaves the channel to the next line that gives something.
        if (parsed.details.IsEmpty()) {
            notApplied(
                parsed.channel,
                QCoreApplication::translate("CompanionFile", "they hold no setting a channel uses"),
                QCoreApplication::translate("CompanionFile", "it holds no setting a channel uses"));
            continue;
        }
        if (seen.contains(parsed.channel)) {
            notApplied(parsed.channel,
                       QCoreApplication::translate("CompanionFile",
                                                   "their channel has a line before them"),
                       QCoreApplication::translate("CompanionFile", "%1 has a line before it")
                           .arg(ChannelPlan::BankLabel(parsed.channel)));
            continue;
        }
        const PlanEntry::Resolved entry = PlanEntry::Parse(entries.value(parsed.channel - 1));
        const qint64 hertz = PlanEntry::SavedHertz(uUtility::FileStrToFloat(parsed.frequency));
        if (!entry.IsValid() || entry.hertz != hertz) {
            notApplied(
                parsed.channel,
                QCoreApplication::translate(
                    "CompanionFile", "they belong to a frequency their channel no longer has "
                                     "(the list file was edited elsewhere)"),
                QCoreApplication::translate("CompanionFile",
                                            "it belongs to %1 on %2 MHz, and the list file has %3 "
                                            "there (the list file was edited elsewhere)")
                    .arg(ChannelPlan::BankLabel(parsed.channel), parsed.frequency,
                         entries.value(parsed.channel - 1).isEmpty()
                             ? QStringLiteral("nothing")
                             : entries.value(parsed.channel - 1)));
            continue;
        }
        seen.insert(parsed.channel);
        ChannelDetails& details = result.details[parsed.channel - 1];
        const QStringList kept = details.kept;
        details = parsed.details;
        details.kept = kept;
    }
    for (const QString& kind : std::as_const(kinds))
        if (const qsizetype count = byKind.value(kind).count; count > kToldEach)
            result.log << QCoreApplication::translate("CompanionFile",
                                                      "%1: %2 more lines are not applied, as %3")
                              .arg(path)
                              .arg(count - kToldEach)
                              .arg(kind);
    qsizetype keptLines = result.unplaced.size();
    for (const ChannelDetails& details : std::as_const(result.details))
        keptLines += details.kept.size();
    if (keptLines > 0)
        result.log << QCoreApplication::translate(
                          "CompanionFile",
                          "%1: the %2 lines not applied are kept, and saved with the "
                          "plan; the channels they were for are marked")
                          .arg(path)
                          .arg(keptLines);
    return result;
}

} // namespace CompanionFile
