// The companion file beside a list file: the channels' names and settings written and read
// back, written only when there is something to keep, and what a damaged, hostile or stale
// one gives: nothing it cannot vouch for, with why in the log.

#include "formats/chirp/ChirpCsv.h"
#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/PlanFiles.h"
#include "plan/ChannelTable.h"

#include "plan/Site.h"
#include <QLocale>

#include <QtTest>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

ChannelDetails Named(const QString& name) {
    ChannelDetails details;
    details.name = name;
    return details;
}

ChannelDetails Everything() {
    ChannelDetails details;
    details.name = QStringLiteral("Küche 厨房");
    details.mode = ChannelDetails::Mode::AM;
    ToneSquelch tone;
    tone.mode = QStringLiteral("DTCS");
    tone.dtcsCode = QStringLiteral("754");
    tone.dtcsPolarity = QStringLiteral("NR");
    details.squelch = tone;
    details.receiveOnly = true;
    return details;
}

} // namespace

class TestCompanionFile : public QObject {
    Q_OBJECT
    ScratchDir dir;

    QString ListFile() const { return dir.PathOf("plan.cfg"); }
    QString Companion() const { return CompanionFile::PathFor(ListFile()); }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QFile::remove(Companion());
    }

    // Written and read back whole, a line per channel with something to keep, each naming its
    // channel and its frequency; a name of any script survives.
    void writtenAndReadBack() {
        const QStringList entries = Padded({"462.5625", "446.00625", "", "151.8200"});
        QList<ChannelDetails> details(27);
        details[0] = Named(QStringLiteral("Front desk"));
        details[1] = Everything();
        details[2] = Named(QStringLiteral("on an empty channel")); // nothing to belong to
        PlanFiles::Save(ListFile(), entries, details);
        const QList<QByteArray> lines = ReadBytes(Companion()).split('\n');
        QCOMPARE(lines.size(), 4); // a comment, two channels, the end
        QVERIFY(lines.at(0).startsWith("# "));
        QCOMPARE(lines.at(1), QByteArray("L1\t462.5625\tname=Front desk\r"));
        QVERIFY2(lines.at(2).startsWith("L2\t446.0063\tname=K\xC3\xBC"), lines.at(2).constData());

        const CompanionFile::ReadResult read = CompanionFile::Read(ListFile(), entries);
        QVERIFY(read.found);
        QVERIFY2(read.log.isEmpty(), qPrintable(read.log.join(u'\n')));
        QCOMPARE(read.details.at(0), details.at(0));
        QCOMPARE(read.details.at(1), details.at(1));
        QVERIFY(read.details.at(2).IsEmpty());
    }

    // Nothing to keep: no file, and the program's own file from before is removed; a file of
    // the user's in its place stays as it is.
    void nothingToKeepLeavesNoFile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("stays");
        QTest::newRow("the program's own")
            << QByteArray(
                   "# Quarn Radio Channel: names and settings of the channels of plan.cfg\r\n"
                   "L1\t462.5625\tname=old\r\n")
            << false;
        QTest::newRow("the user's notes") << QByteArray("L1\t462.5625\tname=old\n") << true;
        QTest::newRow("refused: a Latin-1 byte")
            << QByteArray("# Quarn Radio Channel: names and settings of the channels of plan.cfg\n"
                          "L1\t462.5625\tname=K\xFC\n")
            << true;
    }
    void nothingToKeepLeavesNoFile() {
        QFETCH(QByteArray, before);
        QFETCH(bool, stays);
        WriteBytes(Companion(), before);
        PlanFiles::Save(ListFile(), Padded({"462.5625"}), QList<ChannelDetails>(27));
        QCOMPARE(QFileInfo::exists(Companion()), stays);
        if (stays)
            QCOMPARE(ReadBytes(Companion()), before);
    }

    // A whole file refused: nothing applies, and the log says why.
    void refusedWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("not UTF-8")
            << QByteArray("L1\t462.5625\tname=\xFF\xFE\n") << "not UTF-8 text";
        QTest::newRow("UTF-16") << QByteArray("L\0001\0\t\0", 6) << "not UTF-8 text";
        QTest::newRow("past 1 MiB")
            << QByteArray("L1\t462.5625\tname=a\n") + QByteArray(1024 * 1024, '#') << "larger than";
    }
    void refusedWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        WriteBytes(Companion(), bytes);
        const CompanionFile::ReadResult read =
            CompanionFile::Read(ListFile(), Padded({"462.5625"}));
        QCOMPARE(read.log.size(), 1);
        QVERIFY2(read.log.first().contains(why), qPrintable(read.log.first()));
        QVERIFY(read.found && read.refused);
        for (const ChannelDetails& details : read.details)
            QVERIFY(details.IsEmpty());
    }

    // Lines end in LF, CR LF or a CR alone (an old Mac editor), as the list file's do.
    void everyLineEndReads_data() {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR alone") << QByteArray("\r");
    }
    void everyLineEndReads() {
        QFETCH(QByteArray, end);
        WriteBytes(Companion(),
                   "# plan" + end + "L1\t462.5625\tname=A" + end + "L2\t446.0063\tname=B" + end);
        const CompanionFile::ReadResult read =
            CompanionFile::Read(ListFile(), Padded({"462.5625", "446.0063"}));
        QVERIFY2(read.log.isEmpty(), qPrintable(read.log.join(u'\n')));
        QCOMPARE(read.details.at(0).name, QStringLiteral("A"));
        QCOMPARE(read.details.at(1).name, QStringLiteral("B"));
    }

    // A line refused, or not applied, alone: the others apply.
    void linesNotApplied_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("the list file changed there")
            << QByteArray("L2\t446.1000\tname=x") << "the list file was edited elsewhere";
        QTest::newRow("an empty channel")
            << QByteArray("L3\t462.5625\tname=x") << "has nothing there";
        QTest::newRow("no such channel")
            << QByteArray("X9\t462.5625\tname=x") << "names no channel";
        QTest::newRow("not a frequency") << QByteArray("L2\t1e3\tname=x") << "is not a number";
        QTest::newRow("a name too long")
            << QByteArray("L2\t446.0063\tname=12345678901234567") << "more than 16";
        QTest::newRow("a control character")
            << QByteArray("L2\t446.0063\tname=a\x1b[2Jb") << "control character";
        QTest::newRow("an unknown setting")
            << QByteArray("L2\t446.0063\tbank=A") << "no setting of a channel";
        QTest::newRow("a setting twice")
            << QByteArray("L2\t446.0063\tname=a\tname=b") << "a second one";
        QTest::newRow("a mode no radio has")
            << QByteArray("L2\t446.0063\tmode=USB") << "not FM, NFM or AM";
        QTest::newRow("a mode no user chooses")
            << QByteArray("L2\t446.0063\tmode=DIG") << "not FM, NFM or AM";
        QTest::newRow("a tone not CTCSS")
            << QByteArray("L2\t446.0063\ttone=Tone\trtone=1000.0") << "not a standard CTCSS tone";
        QTest::newRow("a tone's values without its mode")
            << QByteArray("L2\t446.0063\tcross=Tone->DTCS") << "no setting a channel uses";
        QTest::newRow("a second line for L1")
            << QByteArray("L1\t462.5625\tname=again") << "L1 has a line before it";
        QTest::newRow("a long line")
            << QByteArray("L2\t446.0063\tname=") + QByteArray(5000, 'a') << "longer than 4096";
        QTest::newRow("a site's carrier without a frequency")
            << QByteArray("site\tSecurity\tabc\tSecurity 3") << "no carrier of the site";
        QTest::newRow("a site's carrier whose name is too long")
            << QByteArray("site\tSecurity\t462.600000\t12345678901234567")
            << "no carrier of the site";
    }
    void linesNotApplied() {
        QFETCH(QByteArray, line);
        QFETCH(QString, why);
        WriteBytes(Companion(), "# plan\r\nL1\t462.5625\tname=Front desk\r\n" + line + "\r\n");
        const CompanionFile::ReadResult read =
            CompanionFile::Read(ListFile(), Padded({"462.5625", "446.0063"}));
        QCOMPARE(read.log.size(), 2); // why, and that the line is kept
        QVERIFY2(read.log.first().contains(why) && read.log.first().contains("line 3"),
                 qPrintable(read.log.first()));
        QVERIFY2(read.log.last().contains("the 1 lines not applied are kept"),
                 qPrintable(read.log.last()));
        QCOMPARE(read.details.at(0).name, QStringLiteral("Front desk"));
        ChannelDetails second = read.details.at(1);
        second.kept.clear();
        QVERIFY(second.IsEmpty());
        // Kept as it stood, with its channel or with the plan, for Save to write back.
        QStringList kept = read.unplaced;
        for (const ChannelDetails& details : read.details)
            kept << details.kept;
        QCOMPARE(kept, QStringList{QString::fromUtf8(line)});
    }

    // The site's carriers are kept in the companion after the channels, each group's in its
    // order, and read back as they were; a plan with a site alone has a companion too.
    void theSiteIsKept() {
        const Site::Read read = Site::FromText(
            "[Security]\n462.600000 Security 3\n462.612500\n[Stage] zone\n470.250000 Stage left\n"
            "[Kept out]\nTV 14 WXYZ\n606.000000-614.000000\n",
            Services::Region::UnitedStates);
        QVERIFY(read.problems.isEmpty());
        const QStringList entries = Padded({"462.5625"});
        const std::optional<QByteArray> text = CompanionFile::TextOf(
            ListFile(), entries, QList<ChannelDetails>(27), {}, nullptr, read.site);
        QVERIFY(text);
        QVERIFY2(text->endsWith("site\tSecurity\t462.600000\tSecurity 3\r\n"
                                "site\tSecurity\t462.612500\t\r\n"
                                "site\tStage\t470.250000\tStage left\tzone\r\n"
                                "site\tKept out\t470.000000-476.000000\tTV 14 WXYZ\r\n"
                                "site\tKept out\t606.000000-614.000000\t\r\n"),
                 text->constData());
        WriteBytes(Companion(), *text);
        const CompanionFile::ReadResult back = CompanionFile::Read(ListFile(), entries);
        QCOMPARE(back.site, read.site);
        QVERIFY(back.log.isEmpty());
        QVERIFY(back.unplaced.isEmpty());
        QCOMPARE(Site::FromText(read.site.Text()).site, read.site);
        QCOMPARE(read.site.Transmitters().at(1).name, QStringLiteral("Security 462.6125"));
        QVERIFY(!read.site.Transmitters().at(2).mixes); // the stage is a zone of its own
        QCOMPARE(read.site.KeptOut().at(1).name, QStringLiteral("Kept out"));
    }

    // What a person types as the site: a line that is no carrier is named, the others read.
    void siteText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Services::Region>("region");
        QTest::addColumn<int>("carriers");
        QTest::addColumn<QString>("keptOut"); // each range's edges in MHz
        QTest::addColumn<QStringList>("problems");
        const Services::Region world = Services::Region::International;
        const Services::Region us = Services::Region::UnitedStates;
        QTest::newRow("before any group") << "462.6 Front desk\n"
                                          << world << 1 << "" << QStringList();
        QTest::newRow("comments and blank lines")
            << "# ours\n\n; theirs\n[A]\n462.600000\t a name\n"
            << world << 1 << "" << QStringList();
        QTest::newRow("a word") << "[A]\nabc\n462.6\n"
                                << world << 1 << ""
                                << QStringList{"line 2: \"abc\" is no frequency in MHz"};
        QTest::newRow("seven decimals")
            << "462.6000001 x\n"
            << world << 0 << "" << QStringList{"line 1: \"462.6000001\" is no frequency in MHz"};
        QTest::newRow("a decimal comma")
            << "462,6 x\n"
            << world << 0 << "" << QStringList{"line 1: \"462,6\" is no frequency in MHz"};
        QTest::newRow("a range") << "606-614 Radio astronomy\n"
                                 << world << 0 << "606-614" << QStringList();
        QTest::newRow("a range upside down")
            << "614-606\n"
            << world << 0 << "" << QStringList{"line 1: \"614-606\" is no frequency in MHz"};
        QTest::newRow("US channels 2, 7, 14 and 36")
            << "TV 2\ntv 7\nTV 14\nTV 36\n"
            << us << 0 << "54-60 174-180 470-476 602-608" << QStringList();
        QTest::newRow("US channel 37 is radio astronomy's")
            << "TV 37\n"
            << us << 0 << ""
            << QStringList{"line 1: United States numbers no TV channel 37 (only 2 to 4, 5 to 6, "
                           "7 to 13, 14 to 36)"};
        QTest::newRow("Europe: Band III at 7 MHz, UHF at 8 MHz")
            << "TV 5\nTV 21\nTV 69\n"
            << Services::Region::Europe << 0 << "174-181 470-478 854-862" << QStringList();
        QTest::newRow("Australia: 9A between 9 and 10, UHF at 7 MHz")
            << "TV 9\nTV 9a\nTV 10\nTV 28\n"
            << Services::Region::Australia << 0 << "195-202 202-209 209-216 526-533"
            << QStringList();
        QTest::newRow("New Zealand: VHF at 7 MHz, UHF from 25 at 8 MHz")
            << "TV 4\nTV 11\nTV 25\nTV 62\nTV 21\n"
            << Services::Region::NewZealand << 0 << "174-181 223-230 502-510 798-806"
            << QStringList{"line 5: New Zealand numbers no TV channel 21 (only 4 to 11, 25 to 62)"};
        QTest::newRow("no television channels without a region")
            << "TV 14\n"
            << world << 0 << ""
            << QStringList{"line 1: International numbers no TV channel 14 (choose your region)"};
    }
    void siteText() {
        QFETCH(QString, text);
        QFETCH(Services::Region, region);
        QFETCH(int, carriers);
        QFETCH(QString, keptOut);
        QFETCH(QStringList, problems);
        const Site::Read read = Site::FromText(text, region);
        QCOMPARE(read.site.Transmitters().size(), carriers);
        QStringList edges;
        for (const Site::Range& range : read.site.KeptOut())
            edges << QStringLiteral("%1-%2").arg(range.lowHertz / 1e6).arg(range.highHertz / 1e6);
        QCOMPARE(edges.join(u' '), keptOut);
        QCOMPARE(read.problems, problems);
    }

    // A channel's details stay with its entry through every Edit command that moves it, and go
    // with it.
    void detailsMoveWithTheirEntries() {
        ChannelTable table;
        QList<ChannelDetails> details(27);
        details[1] = Named("B");
        details[3] = Named("D");
        table.SetChannels(Padded({"462.5625", "462.5875", "abc", "462.6125"}), details);
        table.Pack(); // "abc" goes, and D moves up with its entry
        QCOMPARE(table.Details(3).name, QStringLiteral("D"));
        QCOMPARE(table.Entry(3), QStringLiteral("462.6125"));
        table.SetCurrentRow(2);
        table.MoveDown();
        QCOMPARE(table.Details(3).name, QStringLiteral("B"));
        table.InsertLine(); // at row 3
        QCOMPARE(table.Details(4).name, QStringLiteral("B"));
        QVERIFY(table.Details(3).IsEmpty());
        table.DeleteLine();
        table.DeleteLine();
        QCOMPARE(table.Details(3).name, QString());
        QCOMPARE(table.Details(2).name, QStringLiteral("D"));
        table.ClearAll();
        QVERIFY(table.Details(2).IsEmpty());
    }

    // Each field of a channel's table, set alone to a value other than its default, is seen by
    // equality (undo and the dialog drop no change) and comes back from the companion file,
    // from the text copy and the recovery copy keep, and from a CHIRP CSV export and import
    // where CHIRP has a column for it: a field added to the table cannot be forgotten by any
    // of them.
    void everyFieldIsKeptEverywhere_data() {
        QTest::addColumn<int>("at");
        for (qsizetype at = 0; at < ChannelFields().size(); ++at)
            QTest::newRow(qPrintable(ChannelFields().at(at).key)) << int(at);
    }
    void everyFieldIsKeptEverywhere() {
        QFETCH(int, at);
        const ChannelField& field = ChannelFields().at(at);
        ChannelDetails before;
        ChannelDetails details = before;
        QCOMPARE(field.Set(details, field.sample), std::nullopt);
        if (field.text(details).isEmpty()) { // a value that needs another first: a tone's its mode,
                                             // an offset its duplex
            before.squelch = ToneSquelch();
            before.squelch->mode = QStringLiteral("Cross"); // every value of the tone counts
            before.duplex = QStringLiteral("+");            // an offset needs its duplex
            before.offset = QStringLiteral("5.000000");
            details = before;
            QCOMPARE(field.Set(details, field.sample), std::nullopt);
        }
        QCOMPARE(field.text(details), field.sample);
        QVERIFY(details != before);
        ChannelDetails copied = before; // as Channel Settings sets it on several channels
        field.Copy(details, copied);
        QCOMPARE(copied, details);
        field.Copy(before, copied);
        QCOMPARE(copied, before);
        const QStringList entries =
            Padded({"440.0000"}); // off any service: every field is the user's

        const std::optional<QByteArray> text =
            CompanionFile::TextOf(ListFile(), entries, {details});
        QVERIFY(text);
        WriteBytes(Companion(), *text);
        QCOMPARE(CompanionFile::Read(ListFile(), entries).details.at(0), details);
        QCOMPARE(CompanionFile::DetailsOfText(CompanionFile::DetailsText(details)),
                 std::optional<ChannelDetails>(details));

        if (ChirpCsv::ColumnOf(field).isEmpty())
            return;
        QVERIFY(ChirpCsv::Columns.contains(ChirpCsv::ColumnOf(field)));
        const QString csv = dir.PathOf("field.csv");
        QCOMPARE(ChirpCsv::Write(entries, {details}, {}, csv), 1);
        const RowsToTake rows = ChirpCsv::Read(csv, {});
        QCOMPARE(rows.Take(rows.firstChoice).details.at(0), details);
    }
};

QTEST_MAIN(TestCompanionFile)
#include "test_CompanionFile.moc"
