// What every export of the plan keeps, taken for each row of the exports' table, and the cases
// of each format's own.

#include "document/Exports.h"
#include "document/FileRequests.h"
#include "plan/ChannelTable.h"
#include "platform/Errors.h"

#include <QtTest>

#include "TestChannels.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

Q_DECLARE_METATYPE(FileDialogRequest)

class TestExports : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void eachFormat_data() {
        QTest::addColumn<int>("at");
        for (qsizetype at = 0; at < Exports::All().size(); ++at)
            QTest::newRow(Exports::All().at(at).name) << int(at);
    }

    // An export writes the whole file at its path and says where; over a file that was there,
    // nothing of the old one stays; into a folder that is not there it raises the program's
    // error and leaves no file behind.
    void eachFormatWritesWholeOrNothing_data() { eachFormat_data(); }
    void eachFormatWritesWholeOrNothing() {
        QFETCH(int, at);
        const Exports::Format& format = Exports::All().at(at);
        ChannelTable table;
        table.SetEntries(Padded({"462.5625", "446.00625", "", "156.8000"}));
        const QString path = dir.PathOf(QStringLiteral("plan.") + format.file.suffix);
        WriteBytes(path, QByteArray(100'000, 'x'));
        const Exports::Written written = format.write(table, QStringLiteral("Club"), {}, path);
        QVERIFY2(written.status.contains(path), qPrintable(written.status));
        const QByteArray bytes = ReadBytes(path);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains(QByteArray(100, 'x')));

        const QString missing = dir.PathOf(QStringLiteral("gone/plan.") + format.file.suffix);
        QVERIFY_THROWS_EXCEPTION(QuarnError,
                                 format.write(table, QStringLiteral("Club"), {}, missing));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // Each command of the File menu that exports names its row's folder, and no two rows share
    // an action's name or keys.
    void rowsAreDistinct() {
        QStringList names;
        QList<QKeySequence> keys;
        for (const Exports::Format& format : Exports::All()) {
            QVERIFY(!names.contains(QString::fromLatin1(format.name)));
            names << QString::fromLatin1(format.name);
            QVERIFY(format.folder);
            for (const QKeySequence& key : format.keys) {
                QVERIFY(!keys.contains(key));
                keys << key;
            }
        }
    }

    // Each file dialog asks for its files as it always has, though its types now come from the
    // registry of formats: its title, its filters (text and patterns) and the suffix a name
    // typed without one gets.
    void eachDialogAsksForItsFiles_data() {
        QTest::addColumn<FileDialogRequest>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("suffix");
        const QString list = QStringLiteral("/plans/club.frq");
        const QString files = QStringLiteral("Frequency Files (*.cfg): *.cfg *.frq|"
                                             "Text Files (*.txt, *.prn, *.csv): *.txt *.prn *.csv|"
                                             "All Files (*.*): *");
        QTest::newRow("open") << OpenListRequest(list) << "Open From Frequency List File"
                              << files.split(u'|') << "frq";
        QTest::newRow("save") << SaveListRequest(list) << "Save to Frequency List File"
                              << files.split(u'|') << "frq";
        QTest::newRow("import") << ImportChirpRequest(list, QString()) << "Import CHIRP CSV File"
                                << QStringList{"CHIRP CSV Files (*.csv): *.csv", "All Files (*): *"}
                                << "csv";
        QTest::newRow("compare")
            << CompareRequest(list) << "Compare With"
            << QStringList{"Frequency Files and CSV Files (*.cfg, *.frq, *.csv): *.cfg *.frq *.csv",
                           "All Files (*.*): *"}
            << "";
        QTest::newRow("export chirp")
            << ExportRequest(Exports::ChirpCsv().file, list, QString()) << "Export CHIRP CSV File"
            << QStringList{"CHIRP CSV Files (*.csv): *.csv", "All Files (*): *"} << "csv";
        QTest::newRow("export rt systems")
            << ExportRequest(Exports::RtSystemsCsv().file, list, QString())
            << "Export RT Systems CSV File"
            << QStringList{"RT Systems CSV Files (*.csv): *.csv", "All Files (*): *"} << "csv";
        QTest::newRow("export anytone")
            << ExportRequest(Exports::AnytoneCsv().file, list, QString())
            << "Export Anytone CSV File"
            << QStringList{"Anytone CSV Files (*.csv): *.csv", "All Files (*): *"} << "csv";
        QTest::newRow("export opengd77")
            << ExportRequest(Exports::OpenGd77Csv().file, list, QString())
            << "Export OpenGD77 CSV File"
            << QStringList{"OpenGD77 CSV Files (*.csv): *.csv", "All Files (*): *"} << "csv";
        QTest::newRow("export site frequencies")
            << ExportRequest(Exports::SiteFrequencies().file, list, QString())
            << "Export Site Frequencies File"
            << QStringList{"Frequency Lists (*.txt): *.txt", "All Files (*): *"} << "txt";
        QTest::newRow("export card")
            << ExportRequest(Exports::ChannelCard().file, list, QString())
            << "Export Channel Card as PDF" << QStringList{"PDF Files (*.pdf): *.pdf"} << "pdf";
    }
    void eachDialogAsksForItsFiles() {
        QFETCH(FileDialogRequest, request);
        QFETCH(QString, title);
        QFETCH(QStringList, filters);
        QFETCH(QString, suffix);
        QCOMPARE(request.title, title);
        QStringList shown;
        for (const NameFilter& filter : request.nameFilters)
            shown << filter.description + QStringLiteral(": ") + filter.patterns.join(u' ');
        QCOMPARE(shown, filters);
        QCOMPARE(request.defaultSuffix, suffix);
    }

    // The boxes that name what an export left out keep their titles.
    void boxesKeepTheirTitles() {
        QCOMPARE(Exports::ChirpCsv().title, QStringLiteral("Export CHIRP CSV"));
        QCOMPARE(Exports::RtSystemsCsv().title, QStringLiteral("Export RT Systems CSV"));
        QCOMPARE(Exports::ChannelCard().title, QStringLiteral("Export Channel Card as PDF"));
    }

    // The RT Systems export counts the channels it leaves out and the powers it does not write,
    // and names each.
    void rtSystemsTellsWhatItLeftOut() {
        ChannelTable table;
        table.SetChannels(Padded({"162.5500", "146.9400"}), {ChannelDetails(), AUsersRepeater()});
        const QString path = dir.PathOf(QStringLiteral("plan-rt.csv"));
        const Exports::Written written =
            Exports::RtSystemsCsv().write(table, QStringLiteral("Club"), {}, path);
        QCOMPARE(written.status, QStringLiteral("Exported 1 channels to %1 (1 left out, 1 without "
                                                "its power)")
                                     .arg(path));
        QCOMPARE(written.leftOut.size(), 2);
        QVERIFY(written.leftOut.at(0).startsWith(QStringLiteral("CH 01 \"162.5500\": it is "
                                                                "received only")));
        QVERIFY(written.leftOut.at(1).startsWith(QStringLiteral("CH 02 \"146.9400\": its power "
                                                                "5.0W")));
    }

    // Rows written as RT Systems writes them that CHIRP's reader of the dialect cannot read (a
    // DCS row, Half Dev On for narrow FM) are named in the export's box.
    void rtSystemsSaysWhatChirpCannotRead() {
        ChannelTable table;
        ChannelDetails dcs;
        ToneSquelch squelch;
        squelch.mode = QStringLiteral("DTCS");
        dcs.squelch = squelch;
        table.SetChannels(Padded({"146.5200", "462.5625"}), {dcs, ChannelDetails()});
        const QString path = dir.PathOf(QStringLiteral("plan-chirp-cannot.csv"));
        const Exports::Written written =
            Exports::RtSystemsCsv().write(table, QStringLiteral("Club"), {}, path);
        QCOMPARE(written.status,
                 QStringLiteral("Exported 2 channels to %1 (2 CHIRP cannot read)").arg(path));
        QCOMPARE(written.leftOut.size(), 2);
        QVERIFY2(written.leftOut.at(0).contains("its DCS row"), qPrintable(written.leftOut.at(0)));
        QVERIFY2(written.leftOut.at(1).contains("its Half Dev On"),
                 qPrintable(written.leftOut.at(1)));
    }
};

QTEST_MAIN(TestExports)
#include "test_Exports.moc"
