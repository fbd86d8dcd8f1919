// Start-up and close: the settings file, the remembered list, the log line and the captions.

#include "EventGuard.h"
#include "StringGrid.h"
#include "Version.h"
#include "uChProg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

class TestSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<TfQuarn_UHF_Radio> window;
    QStringList reported;

    QString ConfigPath() const { return home->filePath(".config/Quarn_UHF/Settings.ini"); }
    QString DocumentsPath(const QString& name = {}) const {
        return home->filePath("Documents/") + name;
    }
    void Start() {
        window = std::make_unique<TfQuarn_UHF_Radio>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    bool Close() {
        const bool closed = window->close();
        QCoreApplication::processEvents();
        return closed;
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        reported.clear();
        EventGuard::SetReporter([this](QWidget*, const QString& message) { reported << message; });
    }
    void cleanup() {
        window.reset();
        EventGuard::SetReporter({});
    }

    void firstStart() {
        Start();
        QVERIFY(QFileInfo(home->filePath(".config/Quarn_UHF")).isDir());
        QVERIFY(!QFile::exists(ConfigPath()));
        QCOMPARE(window->ChProgINIFilename, ConfigPath());
        QCOMPARE(window->SettingsFN, QStringLiteral("Quarn_RadioFreq.cfg")); // no Documents folder
        QCOMPARE(window->Grid->Cells(1, 15), QStringLiteral("464.7500"));
        QCOMPARE(window->LogLines().value(0),
                 QStringLiteral("Reading configuration from ") + ConfigPath());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Quarn Radio Channel (") + Version::BuildText() + ")");
        QCOMPARE(window->StatusText(), QStringLiteral("Ready..."));
        const QRect bounds = window->OuterBounds();
        QVERIFY(Close());
        QCOMPARE(ReadBytes(ConfigPath()),
                 QStringLiteral("[FORM]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\n[OPTIONS]\n"
                                "SettingsFN=Quarn_RadioFreq.cfg\n")
                     .arg(bounds.left())
                     .arg(bounds.top())
                     .arg(bounds.width())
                     .arg(bounds.height())
                     .toUtf8());
        QVERIFY(reported.isEmpty());
    }

    void creationCaption() {
        window = std::make_unique<TfQuarn_UHF_Radio>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Quarn UHF Radio Frequency Programmer (") +
                                            Version::VersionText() + ")");
    }

    void documentsListIsReadAtFirstStart() {
        WriteBytes(DocumentsPath("Quarn_RadioFreq.cfg"), "L2:462.5625,A\r\n");
        Start();
        QCOMPARE(window->SettingsFN, DocumentsPath("Quarn_RadioFreq.cfg"));
        QCOMPARE(window->Grid->Cells(1, 1), QString());
        QCOMPARE(window->Grid->Cells(1, 2), QStringLiteral("462.5625"));
    }

    void rememberedListIsKeptWhenMissing_data() {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("missing file") << "/media/usb-stick/plan.cfg";
        QTest::newRow("empty value") << "";
    }
    void rememberedListIsKeptWhenMissing() {
        QFETCH(QString, remembered);
        WriteBytes(ConfigPath(), ("[OPTIONS]\nSettingsFN=" + remembered + "\n").toUtf8());
        Start();
        QCOMPARE(window->SettingsFN, remembered);
        QCOMPARE(window->Grid->Cells(1, 1), QStringLiteral("461.0250"));
        QVERIFY(Close());
        QVERIFY(ReadBytes(ConfigPath()).contains(("SettingsFN=" + remembered + "\n").toUtf8()));
        QVERIFY(reported.isEmpty());
    }

    void placementValues_data() {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QSize>("size");
        QTest::newRow("hexadecimal width, bad left")
            << QByteArray("Left=abc\nTop=20\nWidth=0x300\nHeight=500") << QSize(768, 500);
        QTest::newRow("too small")
            << QByteArray("Left=10\nTop=20\nWidth=100\nHeight=100") << QSize(535, 435);
    }
    void placementValues() {
        QFETCH(QByteArray, form);
        QFETCH(QSize, size);
        WriteBytes(ConfigPath(), "[FORM]\n" + form + "\n");
        Start();
        QTRY_COMPARE(window->OuterBounds().size(), size);
        QTRY_COMPARE(window->OuterBounds().top(), 20);
    }

    void offScreenPlacementIsPulledBack() {
        WriteBytes(ConfigPath(), "[FORM]\nLeft=2500\nTop=-300\nWidth=600\nHeight=450\n");
        Start();
        const QRect screen = window->screen()->availableGeometry();
        QTRY_COMPARE(window->OuterBounds(),
                     QRect(screen.right() + 1 - 600, screen.top(), 600, 450));
    }

    void placementRoundTrips() {
        Start();
        window->SetOuterBounds(QRect(123, 77, 640, 480));
        QTRY_COMPARE(window->OuterBounds(), QRect(123, 77, 640, 480));
        for (int cycle = 0; cycle < 3; ++cycle) {
            QVERIFY(Close());
            Start();
            QTRY_COMPARE(window->OuterBounds(), QRect(123, 77, 640, 480));
        }
    }

    void closingMaximizedReopensNormalWithThoseBounds() {
        Start();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        const QRect maximized = window->OuterBounds();
        QVERIFY(Close());
        Start();
        QVERIFY(!window->isMaximized());
        QTRY_COMPARE(window->OuterBounds(), maximized);
    }

    void handEditedFileSurvivesTheClose() {
        const QByteArray before = "; written by hand\n[options]\nsettingsfn=/x/plan.cfg\n\n"
                                  "[Mine]\nkey=value\n";
        WriteBytes(ConfigPath(), before);
        Start();
        QCOMPARE(window->SettingsFN, QStringLiteral("/x/plan.cfg"));
        QVERIFY(Close());
        const QByteArray after = ReadBytes(ConfigPath());
        QVERIFY(after.startsWith("; written by hand\n[options]\nSettingsFN=/x/plan.cfg\n\n"
                                 "[Mine]\nkey=value\n[FORM]\nLeft="));
    }

    void readOnlySettingsKeepTheWindowOpen() {
        WriteBytes(ConfigPath(), "[FORM]\nLeft=10\n");
        QVERIFY(QFile::setPermissions(ConfigPath(), QFile::ReadOwner | QFile::ReadGroup));
        Start();
        QVERIFY(!Close());
        QVERIFY(window->isVisible());
        QCOMPARE(reported, QStringList{QStringLiteral("Unable to write to ") + ConfigPath()});
        QCOMPARE(ReadBytes(ConfigPath()), QByteArray("[FORM]\nLeft=10\n"));
        // Every later close tries again; with write access back it goes through.
        QVERIFY(QFile::setPermissions(ConfigPath(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(Close());
        QVERIFY(!window->isVisible());
    }

    void unreadableListEndsTheShowStages() {
        const QString list = home->filePath("broken.cfg");
        WriteBytes(list, "L1:462.5625,A\r\nL2:abc,A\r\n");
        WriteBytes(ConfigPath(), ("[OPTIONS]\nSettingsFN=" + list + "\n").toUtf8());
        window = std::make_unique<TfQuarn_UHF_Radio>();
        window->Grid->SetCells(1, 5, QStringLiteral("not packed"));
        window->show();
        QTRY_COMPARE(reported, QStringList{"'abc' is not a valid floating point value"});
        QVERIFY(window->isVisible());
        QCOMPARE(window->StatusText(), QStringLiteral("Read frequencies from ") + list);
        QCOMPARE(window->Grid->Cells(1, 1), QStringLiteral("462.5625"));
        QCOMPARE(window->Grid->Cells(1, 5), QStringLiteral("not packed"));
        QCOMPARE(window->Grid->Cells(0, 27), QStringLiteral(" CH 27")); // earlier stages ran
        // The window is usable: the Edit commands still work.
        window->Pack();
        QCOMPARE(window->Grid->Cells(1, 5), QString());
    }
};

QTEST_MAIN(TestSettings)
#include "test_Settings.moc"
