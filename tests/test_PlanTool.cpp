// quarn-plan driven as a user drives it: command lines in a folder of files, and what each
// prints and exits with. No display: the program draws its PDFs off screen.

#include <QDir>
#include <QProcess>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

namespace {

struct Ran {
    int exit = -1;
    QString out;
    QString err;
};

// A plan that is clean in every region: MURS 1 is received only outside the US, so one
// ordinary frequency off every service.
const QByteArray kClean = "L1:145.5000,A\r\n";

} // namespace

class TestPlanTool : public QObject {
    Q_OBJECT
    ScratchDir dir;

    Ran Run(const QStringList& arguments) const {
        QProcess program;
        program.setWorkingDirectory(dir.PathOf(""));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses its own
        environment.remove(QStringLiteral("DISPLAY"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUARN_PLAN_PROGRAM), arguments);
        if (!program.waitForFinished(60'000))
            return {};
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    // With a language chosen in the settings, quarn-plan speaks it; without one, and with a
    // language it does not speak, English as ever.
    void itSpeaksTheLanguageChosen_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("said");
        QTest::newRow("none chosen") << QByteArray() << "frobnicate is no job of quarn-plan";
        QTest::newRow("German") << QByteArray("[Language]\r\nLanguage=de\r\n")
                                << "frobnicate ist keine Aufgabe von quarn-plan";
        QTest::newRow("French") << QByteArray("[Language]\r\nLanguage=fr\r\n")
                                << "frobnicate n'est pas une t\u00e2che de quarn-plan";
        QTest::newRow("Spanish") << QByteArray("[Language]\r\nLanguage=es\r\n")
                                 << "frobnicate no es una tarea de quarn-plan";
        QTest::newRow("one it does not speak")
            << QByteArray("[Language]\r\nLanguage=xx\r\n") << "frobnicate is no job of quarn-plan";
    }
    void itSpeaksTheLanguageChosen() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, said);
        const QString folder =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quarn_UHF");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Settings.ini");
        QFile::remove(path);
        if (!settings.isEmpty())
            WriteBytes(path, settings);
        const Ran ran = Run({QStringLiteral("frobnicate")});
        QFile::remove(path);
        QCOMPARE(ran.exit, 2);
        QVERIFY2(ran.err.contains(said), qPrintable(ran.err));
    }

    // A file of the folder, the command line, its exit code, and a text its standard output
    // and its standard error hold.
    void commandLines_data() {
        QTest::addColumn<QByteArray>("file"); // written as plan.cfg, or as named
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString plan = QStringLiteral("plan.cfg");
        QTest::newRow("a clean plan")
            << kClean << plan << QStringList{"check", plan, "--region", "us"} << 0
            << "plan.cfg: 0 findings, read as United States"
            << "";
        QTest::newRow("a frequency twice") << QByteArray("L1:462.5625,A\r\nL2:462.56250,A\r\n")
                                           << plan << QStringList{"check", plan, "--region", "us"}
                                           << 1 << "CH 02 462.5625: CH 01 holds the same frequency"
                                           << "";
        QTest::newRow("no frequency")
            << QByteArray("L1:abc,A\r\n") << plan << QStringList{"check", plan} << 2 << ""
            << "plan.cfg, line 1: 'abc' is not a valid";
        QTest::newRow("an intermodulation hit")
            << QByteArray("L1:446.0000,A\r\nL2:446.1000,A\r\nL3:446.2000,A\r\n") << plan
            << QStringList{"check", plan, "--region", "international"} << 1
            << "CH 01 446.0000: Hit by 2 \u00d7 CH 02 \u2212 CH 03"
            << "";
        QTest::newRow("FRS in Europe transmits nowhere")
            << QByteArray("L1:462.5625,A\r\n") << plan
            << QStringList{"check", plan, "--region", "europe"} << 1
            << "CH 01 462.5625: transmits nowhere: FRS/GMRS 1 (receive only: not a service of "
               "Europe"
            << "";
        QTest::newRow("PMR446 in the US transmits nowhere")
            << QByteArray("L1:446.0063,A\r\n") << plan
            << QStringList{"check", plan, "--region", "us"} << 1
            << "CH 01 446.0063: transmits nowhere: PMR446 1"
            << "";
        QTest::newRow("a weather channel is no finding anywhere")
            << QByteArray("L1:162.5500,A\r\n") << plan
            << QStringList{"check", plan, "--region", "europe"} << 0 << "0 findings"
            << "";
        QTest::newRow("a coast station's frequency alone")
            << QByteArray("L1:160.6500,A\r\n") << plan
            << QStringList{"check", plan, "--region", "international"} << 1
            << "CH 01 160.6500: transmits nowhere: Marine 01"
            << "";
        QTest::newRow("a region it does not know")
            << kClean << plan << QStringList{"check", plan, "--region", "mars"} << 2 << ""
            << "--region mars: the regions are us, canada";
        QTest::newRow("a file that is not there")
            << kClean << plan << QStringList{"check", "missing.cfg"} << 2 << ""
            << "quarn-plan: Cannot open \"missing.cfg\"";
        QTest::newRow("a UTF-16 CSV")
            << QByteArray("\xFF\xFEL\0o\0c\0a\0t\0i\0o\0n\0,\0F\0r\0e\0q\0u\0e\0n\0c\0y\0\r\0\n\0",
                          40)
            << "utf16.csv" << QStringList{"check", "utf16.csv"} << 2 << ""
            << "UTF-16";
        QTest::newRow("an output whose name says no format")
            << kClean << plan << QStringList{"convert", plan, "plan.txt"} << 2 << ""
            << "plan.txt: its name does not say its format";
        QTest::newRow("a format it does not know")
            << kClean << plan << QStringList{"convert", plan, "x.csv", "--to", "xml"} << 2 << ""
            << "--to xml: the formats are list, chirp, rt-systems";
        QTest::newRow("no such job") << kClean << plan << QStringList{"print", plan} << 2 << ""
                                     << "print is no job of quarn-plan";
        QTest::newRow("an option of another job")
            << kClean << plan << QStringList{"card", plan, "c.pdf", "--to", "chirp"} << 2 << ""
            << "card takes no such option";
        QTest::newRow("the version")
            << kClean << plan << QStringList{"--version"} << 0 << "quarn-plan (Quarn Radio Channel)"
            << "";
        QTest::newRow("the usage")
            << kClean << plan << QStringList{"--help"} << 0 << "usage: quarn-plan convert IN OUT"
            << "";
    }
    void commandLines() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, out);
        QFETCH(QString, err);
        WriteBytes(dir.PathOf(name), file);
        const Ran ran = Run(arguments);
        QCOMPARE(ran.exit, exit);
        QVERIFY2(ran.out.contains(out), qPrintable(ran.out));
        QVERIFY2(ran.err.contains(err), qPrintable(ran.err));
        if (exit == 2) // an error is one line (and the usage, for a command line's)
            QVERIFY2(ran.err.startsWith(QStringLiteral("quarn-plan: ")), qPrintable(ran.err));
    }

    // Another plan at the site: a product of a transmitter of each lands on the plan's channels,
    // named by its source; alone, the plan is clean; the other plan's channels are not checked.
    void checkAtASite() {
        WriteBytes(dir.PathOf("club.cfg"), "L1:462.5625,A\r\nL2:462.6375,A\r\n");
        WriteBytes(dir.PathOf("security.cfg"), "L1:462.6000,A\r\n");
        QCOMPARE(Run({"check", "club.cfg", "--region", "us"}).exit, 0);
        const Ran ran = Run({"check", "club.cfg", "--with", "security.cfg", "--region", "us"});
        QCOMPARE(ran.exit, 1);
        QCOMPARE(ran.out.split(u'\n', Qt::SkipEmptyParts),
                 QStringList({"CH 01 462.5625: Hit by 2 \u00d7 security CH 01 \u2212 CH 02 = "
                              "462.5625 MHz, third order, 0.0 kHz away (critical)",
                              "CH 02 462.6375: Hit by 2 \u00d7 security CH 01 \u2212 CH 01 = "
                              "462.6375 MHz, third order, 0.0 kHz away (critical)",
                              "club.cfg: 2 findings, read as United States, at a site with 1 "
                              "other transmitters"}));
        // The site kept with the plan counts as well, and a conversion to a CSV says it is not
        // written there.
        WriteBytes(dir.PathOf("club.cfg.channels"),
                   "# Quarn Radio Channel: names and settings of the channels of club.cfg\r\n"
                   "site\tSecurity\t462.600000\tSecurity 3\r\n");
        const Ran kept = Run({"check", "club.cfg", "--region", "us"});
        QCOMPARE(kept.exit, 1);
        QVERIFY2(kept.out.contains("CH 01 462.5625: Hit by 2 \u00d7 Security 3 \u2212 CH 02"),
                 qPrintable(kept.out));
        const Ran converted = Run({"convert", "club.cfg", "club.csv"});
        QCOMPARE(converted.exit, 0);
        QVERIFY2(converted.err.contains("not written: the site's 1 other transmitters"),
                 qPrintable(converted.err));
        QCOMPARE(Run({"convert", "club.cfg", "copy.cfg"}).exit, 0);
        QVERIFY(ReadBytes(dir.PathOf("copy.cfg.channels"))
                    .contains("site\tSecurity\t462.600000\tSecurity 3\r\n"));
        // A scan of the site: FRS 3 on a carrier above the scan's threshold is occupied, and a
        // threshold above the carrier frees it; a line of the scan that is no sweep is named.
        WriteBytes(dir.PathOf("scan.csv"),
                   SweptScan(462'500'000, 2, 8, -62.0, -100.0) + "2027-01-04, 10:00:0");
        WriteBytes(dir.PathOf("frs.cfg"), "L1:462.5625,A\r\nL2:462.6125,A\r\n");
        const Ran scanned = Run({"check", "frs.cfg", "--scan", "scan.csv", "--region", "us"});
        QCOMPARE(scanned.exit, 1);
        QCOMPARE(
            scanned.out.split(u'\n', Qt::SkipEmptyParts).first(),
            QStringLiteral("CH 02 462.6125: Occupied in the scan: \u221262 dBm at 462.60625 MHz"));
        QVERIFY2(scanned.err.contains("scan.csv: 1 lines hold no levels of a scan"),
                 qPrintable(scanned.err));
        QCOMPARE(
            Run({"check", "frs.cfg", "--scan", "scan.csv", "--threshold", "-50", "--region", "us"})
                .exit,
            0);
        QCOMPARE(Run({"check", "frs.cfg", "--scan", "frs.cfg"}).exit, 2);
        QCOMPARE(Run({"report", "frs.cfg", "frs.pdf", "--scan", "scan.csv"}).exit, 0);
        QVERIFY(ReadBytes(dir.PathOf("frs.pdf")).startsWith("%PDF"));
        QCOMPARE(Run({"card", "frs.cfg", "c.pdf", "--scan", "scan.csv"}).exit, 2);
        QCOMPARE(Run({"check", "frs.cfg", "--threshold", "-50"}).exit, 2);

        const Ran missing = Run({"check", "club.cfg", "--with", "gone.cfg"});
        QCOMPARE(missing.exit, 2);
        QVERIFY2(missing.err.contains("gone.cfg"), qPrintable(missing.err));
        QCOMPARE(Run({"card", "club.cfg", "c.pdf", "--with", "security.cfg"}).exit, 2);
    }

    // A plan with names, to CHIRP's CSV and back: the same list file and companion, as the
    // window saves them; RT Systems' CSV gives the same channels.
    void aPlanGoesThroughCsvAndBack() {
        const QByteArray list = "L1:146.5200,A\r\nL2:446.0063,A\r\n";
        WriteBytes(dir.PathOf("club.cfg"), list);
        WriteBytes(dir.PathOf("club.cfg.channels"), "");
        QCOMPARE(Run({"convert", "club.cfg", "club.csv"}).exit, 0);
        QVERIFY(ReadBytes(dir.PathOf("club.csv")).startsWith("Location,Name,Frequency"));
        const Ran back = Run({"convert", "club.csv", "back.cfg"});
        QCOMPARE(back.exit, 0);
        QCOMPARE(back.out.trimmed(), QStringLiteral("2 channels written to back.cfg"));
        QCOMPARE(ReadBytes(dir.PathOf("back.cfg")), list);
        QCOMPARE(Run({"convert", "club.cfg", "club-rt.csv", "--to", "rt-systems"}).exit, 0);
        QCOMPARE(Run({"convert", "club-rt.csv", "rt.cfg"}).exit, 0);
        QCOMPARE(ReadBytes(dir.PathOf("rt.cfg")), list);
    }

    // A list file converted to another keeps its companion whole: a name, and a line that
    // names no channel, kept as the window's Save keeps it.
    void aListFileKeepsItsCompanionsLines() {
        WriteBytes(dir.PathOf("a.cfg"), "L1:462.5625,A\r\n");
        WriteBytes(dir.PathOf("a.cfg.channels"),
                   "L1\t462.5625\tname=Desk\r\nX9\t462.5625\tname=x\r\n");
        const Ran ran = Run({"convert", "a.cfg", "b.frq"});
        QCOMPARE(ran.exit, 0);
        QCOMPARE(ReadBytes(dir.PathOf("b.frq")), QByteArray("L1:462.5625,A\r\n"));
        const QByteArray companion = ReadBytes(dir.PathOf("b.frq.channels"));
        QVERIFY2(companion.contains("L1\t462.5625\tname=Desk"), companion.constData());
        QVERIFY2(companion.contains("X9\t462.5625\tname=x"), companion.constData());
    }

    // A file of the user's that is no list file is never replaced; a failed job leaves no file.
    void nothingOfTheUsersIsReplaced() {
        WriteBytes(dir.PathOf("plan.cfg"), kClean);
        WriteBytes(dir.PathOf("notes.cfg"), "my own notes\n");
        const Ran ran = Run({"convert", "plan.cfg", "notes.cfg"});
        QCOMPARE(ran.exit, 2);
        QVERIFY2(ran.err.contains("notes.cfg exists and is no list file"), qPrintable(ran.err));
        QCOMPARE(ReadBytes(dir.PathOf("notes.cfg")), QByteArray("my own notes\n"));
        // A weather channel alone: RT Systems' CSV cannot keep a radio from transmitting.
        WriteBytes(dir.PathOf("wx.cfg"), "L1:162.5500,A\r\n");
        QCOMPARE(Run({"convert", "wx.cfg", "wx.csv", "--to", "rt-systems"}).exit, 2);
        QVERIFY(!QFileInfo::exists(dir.PathOf("wx.csv")));
    }

    // The card and the report, written as PDFs without a display.
    void theCardAndTheReport_data() {
        QTest::addColumn<QString>("job");
        QTest::newRow("card") << "card";
        QTest::newRow("report") << "report";
    }
    void theCardAndTheReport() {
        QFETCH(QString, job);
        WriteBytes(dir.PathOf("plan.cfg"), "L1:462.5625,A\r\nL2:462.5875,A\r\n");
        const QString pdf = job + QStringLiteral(".pdf");
        const Ran ran = Run({job, "plan.cfg", pdf});
        QCOMPARE(ran.exit, 0);
        QVERIFY(ReadBytes(dir.PathOf(pdf)).startsWith("%PDF-"));
    }
};

QTEST_GUILESS_MAIN(TestPlanTool)
#include "test_PlanTool.moc"
