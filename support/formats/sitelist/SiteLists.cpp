#include "formats/sitelist/SiteLists.h"

#include "plan/ChannelDetails.h"
#include "platform/Errors.h"

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace SiteLists {

namespace {

constexpr qint64 kLargestFile = qint64(16) * 1024 * 1024; // far more than any site's list
const QString kWsmHeading = QStringLiteral("Frequency [kHz];Name");

// A kHz figure as WSM writes it: "462562.5", no more decimals than it needs.
QString Kilohertz(qint64 hertz) {
    QString text = QString::number(hertz / 1000);
    if (const qint64 rest = hertz % 1000; rest != 0) {
        QString decimals = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

QString WsmField(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The two fields of a WSM line, its name unquoted; nothing for a line of a quote left open.
std::optional<QStringList> WsmFields(const QString& line) {
    const qsizetype semicolon = line.indexOf(u';');
    if (semicolon < 0)
        return QStringList{line.trimmed(), QString()};
    QString name = line.mid(semicolon + 1).trimmed();
    if (name.startsWith(u'"')) {
        if (name.size() < 2 || !name.endsWith(u'"'))
            return std::nullopt;
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    } else if (const qsizetype more = name.indexOf(u';'); more >= 0) {
        name.truncate(more); // WSM's further columns
    }
    return QStringList{line.left(semicolon).trimmed(), name.trimmed()};
}

Read ReadWsm(const QStringList& lines) {
    Read read;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString line = lines.at(at).trimmed();
        if (line.isEmpty())
            continue;
        const std::optional<QStringList> fields = WsmFields(line);
        bool isNumber = false;
        const double kilohertz = fields ? fields->at(0).toDouble(&isNumber) : 0;
        // 1 kHz to 100 GHz, whole Hz (within what a double holds of its decimals).
        isNumber = isNumber && kilohertz >= 1 && kilohertz <= 1e8;
        const qint64 hertz = isNumber ? qRound64(kilohertz * 1000) : 0;
        if (!isNumber || std::abs(kilohertz * 1000 - double(hertz)) > 1e-3) {
            if (at > 0 || !line.startsWith(QStringLiteral("Frequency"))) // not the heading
                read.problems << QCoreApplication::translate(
                                     "SiteLists", "line %1: \"%2\" is no frequency in kHz")
                                     .arg(at + 1)
                                     .arg(line.section(u';', 0, 0).left(20));
            continue;
        }
        read.carriers.append({hertz, Site::HeldName(fields->at(1))});
    }
    return read;
}

} // namespace

QByteArray Bytes(Kind kind, const QList<Entry>& entries) {
    QString text;
    if (kind == Kind::WsmCsv)
        text += kWsmHeading + QStringLiteral("\r\n");
    for (const Entry& entry : entries) {
        if (kind == Kind::WsmCsv)
            text += Kilohertz(entry.hertz) + u';' + WsmField(entry.name);
        else
            text += Details::MegahertzText(entry.hertz) +
                    (entry.name.isEmpty() ? QString() : u' ' + entry.name);
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

void Write(const QString& path, Kind kind, const QList<Entry>& entries) {
    TextFileWriter file(path);
    file.Write(Bytes(kind, entries));
    file.Commit();
}

Read ReadFile(const QString& path) {
    TextFileReader file(path, nullptr, TextFileReader::LineEnds::Any);
    QStringList lines;
    qint64 bytes = 0;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    while (!file.AtEnd()) {
        const QByteArrayView line = file.ReadLineBytes();
        bytes += line.size();
        if (bytes > kLargestFile)
            throw FormatError(
                QCoreApplication::translate(
                    "SiteLists", "%1 is no list of frequencies: it is larger than %2 MiB")
                    .arg(path)
                    .arg(kLargestFile / 1024 / 1024));
        lines << decoder.decode(line);
        if (decoder.hasError() || line.contains('\0'))
            throw FormatError(QCoreApplication::translate(
                                  "SiteLists", "%1 is no list of frequencies: it is not UTF-8 text")
                                  .arg(path));
    }
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    // WSM's heading, or a frequency and a ";", opens WSM's file.
    static const QRegularExpression wsm(QStringLiteral("^\\s*(Frequency|[0-9.]+;)"));
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return !line.trimmed().isEmpty(); });
    if (first != lines.end() && wsm.match(*first).hasMatch())
        return ReadWsm(lines);
    const Site::Read site = Site::FromText(lines.join(u'\n'));
    Read read{{}, {}, site.problems};
    for (const Site::Group& group : site.site.groups) {
        read.carriers << group.carriers;
        read.ranges << group.ranges;
    }
    return read;
}

} // namespace SiteLists
