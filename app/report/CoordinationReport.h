#pragma once

// The coordination report of a plan: every intermodulation hit (the channel hit, the product,
// the channels that make it, its order and distance), the transmitters too close together, a
// score, and the picture of the plan on the frequency axis: each channel as wide as it is, the
// products as ticks, the hits where they land. Drawn by the program, for the screen, a printer
// or a PDF.

#include "plan/Intermod.h"
#include "plan/Scan.h"
#include "plan/Site.h"

#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

namespace CoordinationReport {

struct Plan {
    QString title;
    QList<Intermod::Transmitter> transmitters;
    QList<Intermod::Receiver> receivers;
    Intermod::Report report;
    // A scan of the site the picture draws under the channels, and its threshold; none: no
    // scan.
    std::shared_ptr<const Scan> scan;
    double threshold = 0;
    // The site's ranges kept out of the plan, drawn as grey bands behind the channels.
    QList<Site::Range> keptOut = {};
};

// The report of the plan at its site, where `others` transmit too (the site's, channel 0 each).
Plan Of(const QString& title, const QStringList& entries, const QList<ChannelDetails>& details,
        const Services::Reading& reading, Intermod::Margin margin,
        const QList<Intermod::Transmitter>& others = {});

// 100 for a plan without a hit; each critical hit takes 10, each pair too close 5, each
// warning 2; never below 0.
int Score(const Intermod::Report& report);
// "Score 80 of 100: 2 critical hits, 0 warnings, 0 pairs too close"
QString Summary(const Intermod::Report& report);
// The hits' table: its columns, and a hit's cells in them (the site's other transmitters
// named as the report names them).
const QStringList& HitColumns();
QStringList HitCells(const Intermod::Report& report, const Intermod::Hit& hit);
// Each channel the site keeps out or its scan found occupied, with why, by channel.
struct Occupied {
    int channel;
    QString reason;
};
QList<Occupied> OccupiedOf(const Plan& plan);
// What the check assumes, in a sentence.
QString Assumption();

// The picture of the plan in `area`: the frequency axis, the channels and the products.
void PaintSpectrum(QPainter& painter, const QRectF& area, const Plan& plan);

// The report as a document to print: its title, score, assumption, picture and tables.
void Fill(QTextDocument& document, const Plan& plan, qreal pictureWidth);

// Writes the report as a PDF, replaced atomically as every file the program writes.
void WritePdf(const QString& path, const Plan& plan, const QPageLayout& page);

} // namespace CoordinationReport
