#include "card/ChannelCard.h"

#include "plan/PlanEntry.h"
#include "plan/Services.h"
#include "platform/Product.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace ChannelCard {

namespace {

// What a channel's row shows: its entry, and under it what the entry is (its service, or why
// it is invalid).
struct RowTexts {
    QString entry;
    QString note;
};

RowTexts RowOf(const QString& text, const Services::Reading& reading) {
    const PlanEntry::Resolved entry = PlanEntry::Resolve(text, reading);
    if (entry.kind == ChannelPlan::EntryKind::Empty)
        return {};
    if (!entry.IsValid()) // marked, not hidden
        return {text, QCoreApplication::translate("ChannelCard", "(invalid: %1)")
                          .arg(ChannelPlan::Reason(entry.kind))};
    return {ChannelPlan::EntryText(entry.megahertz), Services::Label(entry.services)};
}

// Where a channel's radio transmits other than where it receives, as the card says it:
// "- 0.6 MHz", "split 448.3000 MHz", "receive only" (for a channel the user keeps so; a
// service's rule says it in the service's label).
QString TransmitText(const QString& entry, const ChannelDetails& details,
                     const Services::Reading& reading) {
    const PlanEntry::Channel channel = PlanEntry::ResolveChannel(entry, details, reading);
    if (!channel.entry.IsValid())
        return QString();
    if (channel.duplex == QStringLiteral("off"))
        return channel.entry.mustNotTransmit
                   ? QString()
                   : QCoreApplication::translate("ChannelCard", "receive only");
    if (channel.duplex == QStringLiteral("split"))
        return QCoreApplication::translate("ChannelCard", "split %1 MHz")
            .arg(Services::Megahertz(channel.offsetHertz));
    if (channel.duplex.isEmpty())
        return QString();
    return QStringLiteral("%1 %2 MHz")
        .arg(channel.duplex, Services::Megahertz(channel.offsetHertz));
}

// A text in lines no wider than `width`, broken between words (a word wider than that alone
// on its line).
QStringList Wrapped(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

// Draws a text at its baseline within a width: in the font given, or a smaller one down to
// three quarters of it, or shortened with an ellipsis, so that it never runs into the next
// column or off the page. A text ending in a part in brackets ("(receive only)") is shortened
// before that part, which is always shown whole.
void DrawFitted(QPainter& painter, const QPointF& baseline, qreal width, const QString& text,
                const QFont& font) {
    QFont fitted = font;
    for (const qreal scale : {1.0, 0.875, 0.75}) {
        fitted.setPointSizeF(font.pointSizeF() * scale);
        if (QFontMetricsF(fitted, painter.device()).horizontalAdvance(text) <= width)
            break;
    }
    const QFontMetricsF metrics(fitted, painter.device());
    const qsizetype bracket = text.endsWith(u')') ? text.lastIndexOf(QStringLiteral(" (")) : -1;
    const QString kept = bracket > 0 ? text.mid(bracket) : QString();
    const qreal keptWidth = metrics.horizontalAdvance(kept);
    QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    if (shown != text && !kept.isEmpty() && keptWidth < width / 2)
        shown = metrics.elidedText(text.left(bracket), Qt::ElideRight, width - keptWidth) + kept;
    const QFont before = painter.font();
    painter.setFont(fitted);
    painter.drawText(baseline, shown);
    painter.setFont(before);
}

} // namespace

void Paint(QPagedPaintDevice& device, const ChannelTable& table, const QString& title,
           const Services::Reading& reading, const QDate& date) {
    QPainter painter(&device);
    // The painter starts at the printable area's corner.
    const QRectF page(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const qreal point = device.logicalDpiX() / 72.0;

    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    QFont bodyFont(QStringLiteral("DejaVu Sans"));
    bodyFont.setPointSizeF(10);
    QFont bankFont = bodyFont;
    bankFont.setBold(true);

    qreal y = QFontMetricsF(titleFont, &device).ascent();
    DrawFitted(painter, QPointF(0, y), page.width(), title, titleFont);
    painter.setFont(bodyFont);
    y += 18 * point;
    painter.drawText(QPointF(0, y), date.toString(Qt::ISODate));
    y += 30 * point;

    const qreal column = page.width() / 3;
    const qreal gap = 12 * point; // between the banks
    const qreal entryAt = 28 * point;
    const qreal line = 11 * point;
    // The entry (and the name beside it where it fits whole), under it the name where it does
    // not, and what the entry is with its tone squelch and where it transmits: the rows share
    // the page's height (they had left a third of it empty).
    const qreal firstRow = y + 2 * line;
    const qreal rowHeight =
        std::clamp((page.height() - firstRow) / ChannelPlan::BankSize, 3.2 * line, 6 * line);
    QFont noteFont = bodyFont;
    noteFont.setPointSizeF(8);
    QFont nameFont = bodyFont;
    nameFont.setBold(true);
    for (int bank = 0; bank < 3; ++bank) {
        const ChannelPlan::Bank& banked = ChannelPlan::Banks[bank];
        const qreal x = bank * column;
        painter.setFont(bankFont);
        painter.drawText(QPointF(x, y),
                         QCoreApplication::translate("ChannelCard", "Bank %1").arg(banked.letter));
        painter.drawLine(QPointF(x, y + 5 * point), QPointF(x + column - gap, y + 5 * point));
        painter.setFont(bodyFont);
        for (int row = 0; row < ChannelPlan::BankSize; ++row) {
            const int channel = banked.firstChannel + row;
            const qreal rowY = firstRow + row * rowHeight;
            painter.drawText(QPointF(x, rowY), ChannelPlan::BankLabel(channel));
            const RowTexts texts = RowOf(table.Entry(channel), reading);
            const qreal width = column - gap - entryAt;
            DrawFitted(painter, QPointF(x + entryAt, rowY), width, texts.entry, bodyFont);
            // The name beside the frequency where it fits there whole, else on a line of its
            // own: never cut, and the frequency never gives way to it.
            const ChannelDetails details = table.Details(channel);
            const QString& name = details.name;
            const qreal entryWidth =
                QFontMetricsF(bodyFont, &device).horizontalAdvance(texts.entry + u' ');
            const bool beside =
                !name.isEmpty() && !texts.entry.isEmpty() &&
                QFontMetricsF(nameFont, &device).horizontalAdvance(name) <= width - entryWidth;
            qreal underY = rowY + line;
            if (beside) {
                DrawFitted(painter, QPointF(x + entryAt + entryWidth, rowY), width - entryWidth,
                           name, nameFont);
            } else if (!name.isEmpty() && !texts.entry.isEmpty()) {
                DrawFitted(painter, QPointF(x + entryAt, underY), width, name, nameFont);
                underY += line;
            }
            // What the entry is, the tone squelch users tell each other ("privacy code") and
            // where the radio transmits: on one line where they fit, else a line each, as many
            // as the row has room for (a cross tone was cut short).
            QStringList notes;
            if (!texts.note.isEmpty())
                notes << texts.note;
            if (details.squelch && !texts.entry.isEmpty())
                notes << details.squelch->Text();
            if (const QString sent = TransmitText(table.Entry(channel), details, reading);
                !sent.isEmpty())
                notes << sent;
            const QString joined = notes.join(QStringLiteral(", "));
            const int room = std::max(1, int((rowY + rowHeight - line - underY) / line) + 1);
            if (notes.size() <= 1 || room == 1 ||
                QFontMetricsF(noteFont, &device).horizontalAdvance(joined) <= width) {
                if (!notes.isEmpty())
                    DrawFitted(painter, QPointF(x + entryAt, underY), width, joined, noteFont);
            } else {
                QStringList lines;
                for (const QString& note : notes)
                    lines << Wrapped(note, QFontMetricsF(noteFont, &device), width);
                for (qsizetype at = 0; at < lines.size(); ++at, underY += line) {
                    const bool last = at + 1 == room;
                    DrawFitted(painter, QPointF(x + entryAt, underY), width,
                               last ? lines.mid(at).join(u' ') : lines.at(at), noteFont);
                    if (last)
                        break;
                }
            }
        }
    }
}

QPageLayout DefaultPageLayout() {
    return QPageLayout(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                     ? QPageSize::Letter
                                     : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void WritePdf(const QString& path, const ChannelTable& table, const QString& title,
              const Services::Reading& reading, const QDate& date, const QPageLayout& page) {
    TextFileWriter file(path);
    {
        QPdfWriter pdf(&file.Device());
        pdf.setTitle(title);
        pdf.setCreator(QString::fromLatin1(Product::Name));
        pdf.setPageLayout(page);
        Paint(pdf, table, title, reading, date);
    }
    file.Commit();
}

} // namespace ChannelCard
