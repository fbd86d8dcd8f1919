// The coordination report: its score, its picture, its PDF (File > Coordination Report... at
// the preferences' margin is test_Menus').

#include "report/CoordinationReport.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

// Whether the picture holds a pixel of the critical hits' red.
bool HasCriticalRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 150 && pixel.green() < 60 && pixel.blue() < 60)
                return true;
        }
    return false;
}

// How many pixels of the critical hits' red the picture holds.
int CriticalRed(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() > 150 && pixel.green() < 60 && pixel.blue() < 60 ? 1 : 0;
        }
    return red;
}

QImage Picture(const CoordinationReport::Plan& plan) {
    QImage image(640, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    CoordinationReport::PaintSpectrum(painter, QRectF(0, 0, 640, 200), plan);
    return image;
}

} // namespace

class TestCoordination : public QObject {
    Q_OBJECT

private slots:
    // The site's other transmitters count in the report as in the grid, named in its table of
    // hits, and the picture draws their hits too.
    void theSiteCountsInTheReport() {
        const QStringList entries = Padded({"462.5625", "462.6375"});
        const CoordinationReport::Plan alone =
            CoordinationReport::Of("club", entries, {}, {}, Intermod::Margin::Normal);
        QCOMPARE(CoordinationReport::Score(alone.report), 100);
        const CoordinationReport::Plan atTheSite = CoordinationReport::Of(
            "club", entries, {}, {}, Intermod::Margin::Normal, {{0, 462'600'000, "Security 3"}});
        QCOMPARE(Intermod::TallyOf(atTheSite.report).critical, 2);
        QStringList products;
        for (const Intermod::Hit& hit : atTheSite.report.hits)
            products << CoordinationReport::HitCells(atTheSite.report, hit).at(1);
        QCOMPARE(products, QStringList({"2 \u00d7 Security 3 \u2212 CH 02",
                                        "2 \u00d7 Security 3 \u2212 CH 01"}));
        QVERIFY(HasCriticalRed(Picture(atTheSite)));
    }

    // A scan of the site is drawn under the channels as a green trace, with its threshold;
    // without one, nothing green.
    void theScanIsDrawn() {
        const auto green = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    count += pixel.green() > 100 && pixel.red() < 60 && pixel.blue() < 120 ? 1 : 0;
                }
            return count;
        };
        CoordinationReport::Plan plan = CoordinationReport::Of(
            "club", Padded({"462.5625", "462.6375"}), {}, {}, Intermod::Margin::Normal);
        QCOMPARE(green(Picture(plan)), 0);
        auto scan = std::make_shared<Scan>();
        for (int bin = 0; bin < 20; ++bin)
            scan->Take(462'500'000 + 12'500 * bin, 12'500, bin == 8 ? -62.0 : -100.0);
        plan.scan = scan;
        plan.threshold = scan->DefaultThreshold();
        QVERIFY(green(Picture(plan)) > 50);
    }

    // A channel in a range kept out, or on a carrier of the scan, is listed with why; a range
    // is drawn as a hatched band behind the channels.
    void occupiedChannelsAreListed() {
        CoordinationReport::Plan plan = CoordinationReport::Of(
            "club", Padded({"462.5625", "462.6375", "462.7125"}), {}, {}, Intermod::Margin::Normal);
        const QImage before = Picture(plan);
        auto scan = std::make_shared<Scan>();
        scan->Take(462'631'250, 12'500, -62.0);
        scan->Take(462'706'250, 12'500, -100.0);
        plan.scan = scan;
        plan.threshold = -90.0;
        plan.keptOut = {{462'550'000, 462'575'000, QStringLiteral("Theatre link")}};
        const QList<CoordinationReport::Occupied> occupied = CoordinationReport::OccupiedOf(plan);
        QCOMPARE(occupied.size(), 2);
        QCOMPARE(occupied.at(0).channel, 1);
        QCOMPARE(occupied.at(0).reason, QStringLiteral("Kept out of the plan at the site: Theatre "
                                                       "link, 462.5500 to 462.5750 MHz"));
        QCOMPARE(occupied.at(1).channel, 2);
        QCOMPARE(occupied.at(1).reason,
                 QStringLiteral("Occupied in the scan: \u221262 dBm at 462.6375 MHz"));
        plan.scan.reset();
        QVERIFY(Picture(plan) != before);
        QTextDocument document;
        CoordinationReport::Fill(document, plan, 500);
        QVERIFY(document.toPlainText().contains(
            QStringLiteral("CH 01: Kept out of the plan at the site: Theatre link")));
    }

    // FRS 1-3 score 80 (two critical hits) and the picture draws the hits where they land; a
    // clean plan scores 100 and draws none; the PDF is whole.
    void scoreAndPicture() {
        QStringList entries = Padded({"462.5625", "462.5875", "462.6125", "151.8200"});
        const CoordinationReport::Plan hit =
            CoordinationReport::Of("site", entries, {}, {}, Intermod::Margin::Normal);
        QCOMPARE(CoordinationReport::Summary(hit.report),
                 QStringLiteral("Score 80 of 100: 2 critical hits, 0 warnings, 0 pairs too close"));
        QVERIFY(HasCriticalRed(Picture(hit)));
        entries[2] = QStringLiteral("462.7125");
        const CoordinationReport::Plan clean =
            CoordinationReport::Of("site", entries, {}, {}, Intermod::Margin::Normal);
        QCOMPARE(CoordinationReport::Score(clean.report), 100);
        QVERIFY(!HasCriticalRed(Picture(clean)));

        const ScratchDir dir;
        const QString path = dir.PathOf("report.pdf");
        WriteBytes(path, QByteArray(10'000, 'x'));
        CoordinationReport::WritePdf(
            path, hit, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const QByteArray pdf = ReadBytes(path);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QVERIFY(!pdf.contains(QByteArray(100, 'x')));
    }

    // PMR446's 16 channels: the critical crosses are drawn over the warnings' (orange covered
    // the red of 15 of them); the hits' table repeats its header on every page and keeps each
    // cell on one line (the Product column broke in the middle of a term, rows split across
    // pages).
    void aDenseReportStaysReadable() {
        QStringList entries;
        for (int channel = 0; channel < 16; ++channel)
            entries << QString::number(446.00625 + channel * 0.0125, 'f', 5);
        const CoordinationReport::Plan plan =
            CoordinationReport::Of("PMR446", Padded(entries), {}, {}, Intermod::Margin::Normal);
        QVERIFY(plan.report.Warnings() > 0 && plan.report.Critical() > 0);
        CoordinationReport::Plan criticalOnly = plan;
        criticalOnly.report.hits.removeIf(
            [](const Intermod::Hit& hit) { return hit.severity == Intermod::Severity::Warning; });
        const int all = CriticalRed(Picture(plan));
        QVERIFY2(all >= CriticalRed(Picture(criticalOnly)),
                 qPrintable(
                     QStringLiteral("%1 of %2").arg(all).arg(CriticalRed(Picture(criticalOnly)))));

        QTextDocument document;
        CoordinationReport::Fill(document, plan, 500);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)))
                break;
        QVERIFY(table);
        QCOMPARE(table->format().headerRowCount(), 1);
        QCOMPARE(table->rows(), plan.report.hits.size() + 1);
        for (int column = 0; column < table->columns(); ++column)
            QVERIFY(
                table->cellAt(1, column).firstCursorPosition().blockFormat().nonBreakableLines());
    }
};

QTEST_MAIN(TestCoordination)
#include "test_Coordination.moc"
