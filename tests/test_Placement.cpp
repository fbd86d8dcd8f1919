// Pulling the window back onto the screen, and what the window asks of its place and size
// before the window system has placed it.

#include "placement/OuterPlacement.h"
#include "placement/ScreenFit.h"

#include <QtTest>

using ScreenFit::FitRect;

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void fitRect_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("moved up and left")
            << QRect(0, 0, 1024, 728) << QRect(900, 600, 535, 435) << QRect(489, 293, 535, 435);
        QTest::newRow("shrunk to the work area")
            << QRect(0, 0, 1920, 1040) << QRect(100, 50, 2000, 1500) << QRect(0, 0, 1920, 1040);
        QTest::newRow("moved right and down")
            << QRect(0, 0, 1024, 728) << QRect(-500, -300, 535, 435) << QRect(0, 0, 535, 435);
        QTest::newRow("top wins when too high")
            << QRect(0, 0, 800, 400) << QRect(100, 100, 535, 435) << QRect(100, 0, 535, 435);
        QTest::newRow("fits exactly")
            << QRect(0, 0, 535, 435) << QRect(0, 0, 535, 435) << QRect(0, 0, 535, 435);
        QTest::newRow("left wins when too wide")
            << QRect(10, 0, 400, 1000) << QRect(300, 0, 535, 435) << QRect(10, 0, 535, 435);
        QTest::newRow("screen not at the origin")
            << QRect(-1280, 0, 1280, 1024) << QRect(100, 100, 600, 500)
            << QRect(-600, 100, 600, 500);
    }
    void fitRect() {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(FitRect(window, screen, QSize(535, 435)), expected);
    }

    void oneMonitorUsesTheWorkAreaSeveralTheDesktop() {
        ScreenFit::ScreenArea area;
        area.workArea = QRect(0, 0, 1920, 1040);
        area.desktop = QRect(0, 0, 3840, 1080);
        area.monitorCount = 1;
        QCOMPARE(ScreenFit::FitTarget(area), area.workArea);
        area.monitorCount = 2;
        QCOMPARE(ScreenFit::FitTarget(area), area.desktop);
        // Over the task bar of the first monitor, but inside the desktop: left alone.
        const QRect overTaskBar(100, 700, 535, 370);
        QCOMPARE(FitRect(overTaskBar, ScreenFit::FitTarget(area), QSize(535, 435)), overTaskBar);
    }

    // Asked before the window system placed the window (Qt still thinks it is at 0,0): an edge
    // given is reported and kept, and one not given is the window system's.
    void placementBeforeTheFrame_data() {
        QTest::addColumn<QList<int>>("asked"); // left, top; -1 when not asked
        QTest::addColumn<bool>("movesNow");
        QTest::addColumn<QPoint>("placeWhenExposed"); // the window system put it at 300,200
        QTest::addColumn<bool>("refit");
        QTest::newRow("both edges") << QList<int>{30, 40} << true << QPoint(30, 40) << false;
        QTest::newRow("left only") << QList<int>{30, -1} << false << QPoint(30, 200) << true;
        QTest::newRow("top only") << QList<int>{-1, 40} << false << QPoint(300, 40) << true;
    }
    void placementBeforeTheFrame() {
        QFETCH(QList<int>, asked);
        QFETCH(bool, movesNow);
        QFETCH(QPoint, placeWhenExposed);
        QFETCH(bool, refit);
        OuterPlacement placement;
        const QRect qtsIdea(0, 0, 521, 387);
        const auto edge = [](int value) { return value < 0 ? std::nullopt : std::optional(value); };
        placement.AskSize(QSize(600, 450));
        QCOMPARE(placement.AskEdges(edge(asked[0]), std::nullopt, qtsIdea).has_value(), false);
        QCOMPARE(placement.AskEdges(std::nullopt, edge(asked[1]), qtsIdea).has_value(), movesNow);
        const QRect reported = placement.Reported(qtsIdea);
        QCOMPARE(reported.left(), asked[0] < 0 ? 0 : asked[0]);
        QCOMPARE(reported.top(), asked[1] < 0 ? 0 : asked[1]);
        placement.NoteFit();
        const OuterPlacement::Pending pending = placement.Exposed(QRect(300, 200, 521, 387));
        QCOMPARE(pending.size, std::optional(QSize(600, 450)));
        QCOMPARE(pending.place, std::optional(placeWhenExposed));
        QCOMPARE(pending.refit, refit);
        QVERIFY(placement.FrameKnown());
    }

    void plausibleFrames_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("plausible");
        // The client area is at 100,100, 521 x 365.
        QTest::newRow("openbox's frame") << QRect(99, 78, 523, 392) << true;
        QTest::newRow("a title bar only") << QRect(100, 70, 521, 395) << true;
        QTest::newRow("no frame yet") << QRect(100, 100, 521, 365) << false;
        QTest::newRow("a side negative") << QRect(101, 78, 519, 392) << false;
        QTest::newRow("smaller than the client (seen under load)")
            << QRect(100, 100, -15, -94) << false;
        QTest::newRow("a side wider than any title bar") << QRect(99, -300, 523, 770) << false;
    }
    void plausibleFrames() {
        QFETCH(QRect, frame);
        QFETCH(bool, plausible);
        QCOMPARE(OuterPlacement::PlausibleFrame(frame, QRect(100, 100, 521, 365)), plausible);
    }

    void placementOnceTheFrameIsKnown() {
        OuterPlacement placement;
        QCOMPARE(placement.Exposed(QRect(300, 200, 535, 435)).place, std::nullopt);
        const QRect current(300, 200, 535, 435);
        QCOMPARE(placement.AskEdges(10, std::nullopt, current), std::optional(QPoint(10, 200)));
        placement.AskSize(QSize(800, 600)); // made at once by the window: nothing kept
        placement.NoteFit();
        QCOMPARE(placement.Reported(current), current);
        const OuterPlacement::Pending again = placement.Exposed(current);
        QVERIFY(!again.size && !again.place && !again.refit);
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_Placement.moc"
