#include "report/CoordinationReport.h"

#include "plan/PlanChecks.h"

#include "plan/ChannelPlan.h"
#include "plan/Services.h"
#include "platform/Product.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace CoordinationReport {

Plan Of(const QString& title, const QStringList& entries, const QList<ChannelDetails>& details,
        const Services::Reading& reading, Intermod::Margin margin,
        const QList<Intermod::Transmitter>& others) {
    Plan plan;
    plan.title = title;
    plan.transmitters = Intermod::TransmittersOf(entries, details, reading) + others;
    plan.receivers = Intermod::ReceiversOf(entries, details, reading);
    plan.report = Intermod::Check(plan.transmitters, plan.receivers, margin);
    return plan;
}

QList<Occupied> OccupiedOf(const Plan& plan) {
    const PlanChecks::AtTheSite site{{}, plan.keptOut, plan.scan.get(), plan.threshold};
    QList<Occupied> occupied;
    for (const Intermod::Receiver& receiver : plan.receivers)
        if (std::optional<QString> reason = PlanChecks::OccupiedReason(receiver, site))
            occupied.append({receiver.channel, std::move(*reason)});
    return occupied;
}

int Score(const Intermod::Report& report) {
    const Intermod::Tally tally = Intermod::TallyOf(report);
    return std::max(0, 100 - 10 * tally.critical - 5 * tally.adjacent - 2 * tally.warnings);
}

QString Summary(const Intermod::Report& report) {
    const Intermod::Tally tally = Intermod::TallyOf(report);
    return QCoreApplication::translate("CoordinationReport",
                                       "Score %1 of 100: %2 critical %3, %4 %5, %6 %7 too close")
        .arg(Score(report))
        .arg(tally.critical)
        .arg(tally.critical == 1 ? QCoreApplication::translate("CoordinationReport", "hit")
                                 : QCoreApplication::translate("CoordinationReport", "hits"))
        .arg(tally.warnings)
        .arg(tally.warnings == 1 ? QCoreApplication::translate("CoordinationReport", "warning")
                                 : QCoreApplication::translate("CoordinationReport", "warnings"))
        .arg(tally.adjacent)
        .arg(tally.adjacent == 1 ? QCoreApplication::translate("CoordinationReport", "pair")
                                 : QCoreApplication::translate("CoordinationReport", "pairs"));
}

const QStringList& HitColumns() {
    static const QStringList columns = {
        QCoreApplication::translate("CoordinationReport", "Channel hit"),
        QCoreApplication::translate("CoordinationReport", "Product"),
        QCoreApplication::translate("CoordinationReport", "Lands on"),
        QCoreApplication::translate("CoordinationReport", "Order"),
        QCoreApplication::translate("CoordinationReport", "Away"),
        QCoreApplication::translate("CoordinationReport", "Grade")};
    return columns;
}

QStringList HitCells(const Intermod::Report& report, const Intermod::Hit& hit) {
    return {ChannelPlan::ChannelName(hit.victim),
            hit.product.Formula(report.others),
            Services::Megahertz(hit.product.hertz) + QStringLiteral(" MHz"),
            QString::number(hit.product.order),
            Intermod::Kilohertz(hit.awayHertz),
            Intermod::GradeName(hit.severity)};
}

QString Assumption() {
    return QCoreApplication::translate(
        "CoordinationReport",
        "The check assumes the plan's radios transmit at once at one place: third-order "
        "(2A-B, A+B-C) and fifth-order (3A-2B) products, second-order ones where the plan spans "
        "more than an octave; a product within half a channel's width is critical, within its "
        "width a warning.");
}

namespace {

// The stretches of the axis the picture shows: the plan's channels in groups a few megahertz
// apart or less, each with a margin (a plan of 151 and 462 MHz channels is two pictures side
// by side, not one where each group is a line).
struct Stretch {
    qint64 low;
    qint64 high;
};
QList<Stretch> StretchesOf(QList<Intermod::Receiver> receivers) {
    constexpr qint64 kApart = 2'000'000;
    std::sort(
        receivers.begin(), receivers.end(),
        [](const Intermod::Receiver& a, const Intermod::Receiver& b) { return a.hertz < b.hertz; });
    QList<Stretch> stretches;
    for (const Intermod::Receiver& receiver : receivers) {
        const qint64 low = receiver.hertz - receiver.widthHertz;
        const qint64 high = receiver.hertz + receiver.widthHertz;
        if (!stretches.isEmpty() && low - stretches.last().high <= kApart)
            stretches.last().high = std::max(stretches.last().high, high);
        else
            stretches.append({low, high});
    }
    for (Stretch& stretch : stretches) {
        const qint64 margin = std::max<qint64>((stretch.high - stretch.low) / 8, 25'000);
        stretch.low -= margin;
        stretch.high += margin;
    }
    return stretches;
}

// One stretch of the axis in `plot`.
void PaintStretch(QPainter& painter, const QRectF& plot, const Stretch& stretch, const Plan& plan,
                  const QList<Intermod::Product>& products) {
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    const auto x = [&](qint64 hertz) {
        return plot.left() +
               plot.width() * qreal(hertz - stretch.low) / qreal(stretch.high - stretch.low);
    };
    const auto within = [&](qint64 hertz) { return hertz >= stretch.low && hertz <= stretch.high; };
    const qreal axis = plot.top() + plot.height() * 0.55;
    // The ranges kept out, behind everything.
    for (const Site::Range& range : plan.keptOut)
        if (range.highHertz > stretch.low && range.lowHertz < stretch.high)
            painter.fillRect(QRectF(QPointF(x(std::max(range.lowHertz, stretch.low)), plot.top()),
                                    QPointF(x(std::min(range.highHertz, stretch.high)), axis)),
                             QBrush(QColor(170, 170, 170), Qt::BDiagPattern));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(plot.left(), axis), QPointF(plot.right(), axis));
    for (const qint64 hertz : {stretch.low, stretch.high}) {
        const QString text = QString::number(hertz / 1e6, 'f', 4);
        const qreal width = metrics.horizontalAdvance(text);
        const qreal left = hertz == stretch.low ? plot.left() : plot.right() - width;
        painter.drawLine(QPointF(x(hertz), axis), QPointF(x(hertz), axis + line / 3));
        painter.drawText(QPointF(left, plot.bottom() + line), text);
    }
    // The products, below the axis.
    const qreal tickRoom = plot.bottom() - axis - line / 2;
    for (const Intermod::Product& product : products) {
        if (!within(product.hertz))
            continue;
        painter.setPen(
            QPen(QColor(90, 90, 90), 0.8, product.order == 2 ? Qt::DashLine : Qt::SolidLine));
        const qreal length = tickRoom * (product.order == 5 ? 0.45 : 0.9);
        painter.drawLine(QPointF(x(product.hertz), axis), QPointF(x(product.hertz), axis + length));
    }
    // The channels, above it.
    QList<int> sending;
    for (const Intermod::Transmitter& transmitter : plan.transmitters)
        sending << transmitter.channel;
    const qreal boxTop = plot.top() + line;
    for (const Intermod::Receiver& receiver : plan.receivers) {
        if (!within(receiver.hertz))
            continue;
        const qreal left = x(receiver.hertz - receiver.widthHertz / 2);
        const qreal right = std::max(x(receiver.hertz + receiver.widthHertz / 2), left + 2);
        const QRectF box(QPointF(left, boxTop), QPointF(right, axis));
        painter.setPen(QPen(QColor(20, 70, 160), 1));
        if (sending.contains(receiver.channel))
            painter.fillRect(box, QColor(120, 160, 230));
        painter.drawRect(box);
        const QString number = QString::number(receiver.channel);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(box.center().x() - metrics.horizontalAdvance(number) / 2, boxTop - line / 4),
            number);
    }
    // The scan's trace over the channels: each bin's highest level, from the quietest bin of
    // the stretch at the axis to the loudest near the top, the threshold dashed across.
    if (plan.scan) {
        QList<Scan::Bin> bins;
        for (const Scan::Bin& bin : plan.scan->Bins())
            if (bin.lowHertz + bin.widthHertz > stretch.low && bin.lowHertz < stretch.high)
                bins << bin;
        if (!bins.isEmpty()) {
            double quietest = plan.threshold;
            double loudest = plan.threshold;
            for (const Scan::Bin& bin : bins) {
                quietest = std::min(quietest, bin.level);
                loudest = std::max(loudest, bin.level);
            }
            // The quietest a little over the axis, so that the trace stands apart from it.
            const qreal floor = axis - line / 3;
            const qreal room = floor - plot.top() - line;
            const auto y = [&](double level) {
                return floor - room * qreal((level - quietest) / std::max(1.0, loudest - quietest));
            };
            QPainterPath trace;
            for (const Scan::Bin& bin : bins) {
                const qreal left = x(std::max(bin.lowHertz, stretch.low));
                const qreal right = x(std::min(bin.lowHertz + bin.widthHertz, stretch.high));
                if (trace.isEmpty())
                    trace.moveTo(left, y(bin.level));
                else
                    trace.lineTo(left, y(bin.level));
                trace.lineTo(right, y(bin.level));
            }
            painter.setPen(QPen(QColor(0, 140, 70), 1.6));
            painter.drawPath(trace);
            painter.setPen(QPen(QColor(0, 140, 70), 0.8, Qt::DashLine));
            painter.drawLine(QPointF(plot.left(), y(plan.threshold)),
                             QPointF(plot.right(), y(plan.threshold)));
        }
    }
    // The site's other transmitters: a grey mark each, from the axis up.
    painter.setPen(QPen(QColor(120, 120, 120), 2));
    for (const Intermod::Transmitter& transmitter : plan.transmitters)
        if (transmitter.channel == 0 && within(transmitter.hertz))
            painter.drawLine(QPointF(x(transmitter.hertz), axis),
                             QPointF(x(transmitter.hertz), boxTop + line / 2));
    // The hits, where they land: a cross, heavy for a critical one, drawn over the warnings'
    // (which had hidden the critical crosses of 15 of PMR446's 16 channels).
    QList<const Intermod::Hit*> hits;
    for (const Intermod::Hit& hit : plan.report.hits)
        hits << &hit;
    std::stable_partition(hits.begin(), hits.end(), [](const Intermod::Hit* hit) {
        return hit->severity == Intermod::Severity::Warning;
    });
    for (const Intermod::Hit* each : hits) {
        const Intermod::Hit& hit = *each;
        if (!within(hit.product.hertz))
            continue;
        const QPointF at(x(hit.product.hertz), axis - line / 2);
        const qreal size = line / 3;
        QPainterPath cross;
        cross.moveTo(at + QPointF(-size, -size));
        cross.lineTo(at + QPointF(size, size));
        cross.moveTo(at + QPointF(size, -size));
        cross.lineTo(at + QPointF(-size, size));
        const bool critical = hit.severity == Intermod::Severity::Critical;
        painter.setPen(
            QPen(critical ? QColor(200, 0, 0) : QColor(200, 120, 0), critical ? 2.5 : 1.2));
        painter.drawPath(cross);
    }
}

} // namespace

// Each stretch of the axis that holds channels, side by side: each channel a box as wide as
// it is (filled where it transmits, outlined where it only receives), its number above; the
// site's other transmitters a grey mark, a scan of it a green trace over them; every
// product a tick below the axis (third order long, fifth order short, second order dashed);
// a hit a cross where it lands.
void PaintSpectrum(QPainter& painter, const QRectF& area, const Plan& plan) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QList<Stretch> stretches = StretchesOf(plan.receivers);
    if (stretches.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(
            area, Qt::AlignCenter,
            QCoreApplication::translate("CoordinationReport", "The plan holds no channel"));
        painter.restore();
        return;
    }
    // Every product a tick, for a plan and a small site: a site of hundreds of carriers makes
    // millions, drawn as nothing a person can read; its hits are drawn all the same.
    // A zone's transmitters make none where the plan is.
    constexpr qsizetype kTicksUpTo = 100; // transmitters
    QList<Intermod::Transmitter> mixing;
    for (const Intermod::Transmitter& transmitter : plan.transmitters)
        if (transmitter.mixes)
            mixing << transmitter;
    const QList<Intermod::Product> products =
        mixing.size() <= kTicksUpTo ? Intermod::Products(mixing) : QList<Intermod::Product>();
    const qreal line = QFontMetricsF(painter.font()).height();
    const QRectF plots = area.adjusted(line, line, -line, -2 * line);
    const qreal gap = 2 * line;
    const qreal width =
        (plots.width() - gap * qreal(stretches.size() - 1)) / qreal(stretches.size());
    for (qsizetype at = 0; at < stretches.size(); ++at)
        PaintStretch(
            painter,
            QRectF(plots.left() + qreal(at) * (width + gap), plots.top(), width, plots.height()),
            stretches.at(at), plan, products);
    painter.restore();
}

void Fill(QTextDocument& document, const Plan& plan, qreal pictureWidth) {
    const qreal height = pictureWidth / 3;
    QImage picture(QSize(int(pictureWidth * 2), int(height * 2)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    {
        QPainter painter(&picture);
        PaintSpectrum(painter, QRectF(0, 0, pictureWidth, height), plan);
    }
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("spectrum")), picture);
    const QString heading =
        QCoreApplication::translate("CoordinationReport", "Coordination report: %1")
            .arg(plan.title);
    QString html = QStringLiteral("<h2>%1</h2><p><b>%2</b></p><p>%3</p>"
                                  "<p><img src=\"spectrum\" width=\"%4\"></p>")
                       .arg(heading.toHtmlEscaped(), Summary(plan.report).toHtmlEscaped(),
                            Assumption().toHtmlEscaped())
                       .arg(int(pictureWidth));
    if (!plan.report.hits.isEmpty()) {
        // The header repeats on every page; a cell's text stays on one line, so that a term
        // of a product is never cut in two and no row is split across pages.
        html += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                               "cellpadding=\"3\"><thead><tr>")
                    .arg(QCoreApplication::translate("CoordinationReport", "Hits").toHtmlEscaped());
        for (const QString& column : HitColumns())
            html += QStringLiteral("<th>%1</th>").arg(column.toHtmlEscaped());
        html += QStringLiteral("</tr></thead>");
        for (const Intermod::Hit& hit : plan.report.hits) {
            html += QStringLiteral("<tr>");
            for (const QString& cell : HitCells(plan.report, hit))
                html += QStringLiteral("<td style=\"white-space: nowrap\">%1</td>")
                            .arg(cell.toHtmlEscaped());
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    if (const QList<Occupied> occupied = OccupiedOf(plan); !occupied.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><ul>")
                    .arg(QCoreApplication::translate("CoordinationReport",
                                                     "Channels on occupied spectrum")
                             .toHtmlEscaped());
        for (const Occupied& channel : occupied)
            html +=
                QStringLiteral("<li>%1: %2</li>")
                    .arg(ChannelPlan::ChannelName(channel.channel), channel.reason.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    if (!plan.report.adjacent.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><ul>")
                    .arg(QCoreApplication::translate("CoordinationReport", "Transmitters too close")
                             .toHtmlEscaped());
        for (const Intermod::Adjacent& pair : plan.report.adjacent)
            if (pair.Listed())
                html += QStringLiteral("<li>%1</li>").arg(plan.report.TextOf(pair).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    document.setHtml(html);
}

void WritePdf(const QString& path, const Plan& plan, const QPageLayout& page) {
    TextFileWriter file(path);
    {
        QPdfWriter pdf(&file.Device());
        pdf.setTitle(QCoreApplication::translate("CoordinationReport", "Coordination report: %1")
                         .arg(plan.title));
        pdf.setCreator(QString::fromLatin1(Product::Name));
        pdf.setPageLayout(page);
        QTextDocument document;
        document.setPageSize(pdf.pageLayout().paintRectPoints().size());
        Fill(document, plan, pdf.pageLayout().paintRectPoints().width() * 0.95);
        document.print(&pdf);
    }
    file.Commit();
}

} // namespace CoordinationReport
