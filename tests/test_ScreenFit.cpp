// Pulling the window back onto the screen.

#include "ScreenFit.h"

#include <QtTest>

using ScreenFit::FitRect;

class TestScreenFit : public QObject {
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
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "test_ScreenFit.moc"
