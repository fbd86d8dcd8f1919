// A plan's list file and its companion saved as one: a failure at any step of the save, or the
// program ended there, leaves two files that belong together (the old pair, or the new one
// once the save has happened), and nothing of the save beside them once the plan is read
// again; files of the user's are never replaced or removed.

#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/PlanFiles.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;
using Step = FilesSavedTogether::Step;

namespace {

const QByteArray kOldList = "L1:462.5625,A\r\n";
const QByteArray kOldCompanion =
    "# Quarn Radio Channel: names and settings of the channels of plan.cfg\r\n"
    "L1\t462.5625\tname=Old desk\r\n";

// The new plan: another frequency, with or without a name.
QStringList NewEntries() {
    return Padded({"446.0063"});
}
QList<ChannelDetails> NewDetails(bool named) {
    QList<ChannelDetails> details(27);
    if (named)
        details[0].name = QStringLiteral("New desk");
    return details;
}

// What a save at `step` (the `nth` time the save reaches a step of that kind) does: raise, or
// end the program there as a kill would, without a clean-up of any kind.
struct StepCase {
    Step step;
    int nth;
};

FilesSavedTogether::StepHook StopAt(StepCase at, bool end) {
    auto seen = std::make_shared<int>(0);
    return [at, end, seen](Step step, const QString&) {
        if (step != at.step || ++*seen != at.nth)
            return;
        if (end)
            std::_Exit(3);
        throw FileAccessError(28, QStringLiteral("Cannot save"), QStringLiteral("injected"),
                              QStringLiteral("No space left on device"));
    };
}

const char* const kSaveArgument = "--save-and-end-at";

} // namespace

class TestPlanFiles : public QObject {
    Q_OBJECT
    ScratchDir dir;

    QString List() const { return dir.PathOf("plan.cfg"); }
    QString Companion() const { return CompanionFile::PathFor(List()); }
    QStringList FolderFiles() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The old pair on disk: a list file, and its companion when `withCompanion`.
    void PutOldPair(bool withCompanion) {
        for (const QString& name : FolderFiles())
            QFile::remove(dir.filePath(name));
        WriteBytes(List(), kOldList);
        if (withCompanion)
            WriteBytes(Companion(), kOldCompanion);
    }
    // The two files are the old pair, or the new one, as `saved` says, and nothing else is there.
    void CheckPair(bool oldHadCompanion, bool newNamed, bool saved) {
        QStringList expected = {QStringLiteral("plan.cfg")};
        const bool companion = saved ? newNamed : oldHadCompanion;
        if (companion)
            expected << QStringLiteral("plan.cfg.channels");
        QCOMPARE(FolderFiles(), expected);
        QCOMPARE(ReadBytes(List()), saved ? QByteArray("L1:446.0063,A\r\n") : kOldList);
        if (companion)
            QVERIFY2(ReadBytes(Companion())
                         .contains(saved ? "L1\t446.0063\tname=New desk"
                                         : "L1\t462.5625\tname=Old desk"),
                     ReadBytes(Companion()).constData());
    }

private slots:
    // Every step of the save, for the three kinds of save: a named plan over a named one, a
    // named plan where there was no companion, a plan without names over a named one.
    void steps_data() {
        QTest::addColumn<bool>("oldHadCompanion");
        QTest::addColumn<bool>("newNamed");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("saved"); // whether the save has happened at that step
        const struct {
            const char* name;
            bool oldHadCompanion;
            bool newNamed;
        } saves[] = {{"names over names", true, true},
                     {"names where there were none", false, true},
                     {"no names over names", true, false}};
        const struct {
            const char* name;
            Step step;
            int nth;
            bool saved;
        } steps[] = {{"both written", Step::Written, 1, false},
                     {"journal there", Step::Journalled, 1, false},
                     {"first kept aside", Step::KeptAside, 1, false},
                     {"second kept aside", Step::KeptAside, 2, false},
                     {"first replaced", Step::Replaced, 1, false},
                     {"second replaced", Step::Replaced, 2, false},
                     {"journal gone", Step::Committed, 1, true}};
        for (const auto& save : saves)
            for (const auto& step : steps)
                QTest::addRow("%s, %s", save.name, step.name)
                    << save.oldHadCompanion << save.newNamed << int(step.step) << step.nth
                    << step.saved;
    }

    // A failure raised at the step: the error comes out, and the files are the old pair, with
    // nothing of the save beside them (the new pair once the save has happened).
    void aFailureAtAnyStepLeavesAPair_data() { steps_data(); }
    void aFailureAtAnyStepLeavesAPair() {
        QFETCH(bool, oldHadCompanion);
        QFETCH(bool, newNamed);
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, saved);
        PutOldPair(oldHadCompanion);
        bool raised = false;
        try {
            PlanFiles::Save(List(), NewEntries(), NewDetails(newNamed), {}, {},
                            StopAt({Step(step), nth}, false));
        } catch (const FileAccessError&) {
            raised = true;
        }
        // A step the save does not reach (a second file kept aside where there was one only)
        // raises nothing: that save is whole.
        if (!raised) {
            CheckPair(oldHadCompanion, newNamed, true);
            return;
        }
        // Put back at once, before the plan is read again; after the save has happened, what
        // it could not clean up goes at the next read.
        if (saved)
            PlanFiles::Recover(List());
        CheckPair(oldHadCompanion, newNamed, saved);
    }

    // The program ended at the step (a kill, a power cut): at the next read the files are the
    // old pair, or the new one once the save has happened, and nothing of the save is left.
    void anEndAtAnyStepLeavesAPair_data() { steps_data(); }
    void anEndAtAnyStepLeavesAPair() {
        QFETCH(bool, oldHadCompanion);
        QFETCH(bool, newNamed);
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, saved);
        PutOldPair(oldHadCompanion);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kSaveArgument), List(), QString::number(step),
                     QString::number(nth), newNamed ? QStringLiteral("named") : QString()});
        QVERIFY(child.waitForFinished(60000));
        const bool ended = child.exitCode() == 3;
        QVERIFY2(ended || child.exitCode() == 0, child.readAllStandardError().constData());
        const QStringList log = PlanFiles::Recover(List());
        CheckPair(oldHadCompanion, newNamed, saved || !ended);
        if (ended && !saved && step >= int(Step::KeptAside))
            QVERIFY2(log.join(u'\n').contains("was undone"), qPrintable(log.join(u'\n')));
    }

    // A file saved alone (the settings file) is replaced by one rename: at no step of the save
    // is it missing for another instance to read (it was put aside, then the new one in).
    void aFileAloneIsNeverMissing() {
        PutOldPair(false);
        QList<Step> steps;
        bool alwaysThere = true;
        FilesSavedTogether file([&](Step step, const QString& target) {
            steps << step;
            alwaysThere = alwaysThere && QFileInfo(target).isFile();
        });
        file.Write(List(), "L1:446.0063,A\r\n");
        file.Commit();
        QVERIFY(alwaysThere);
        QCOMPARE(steps, QList<Step>({Step::Written, Step::Replaced, Step::Committed}));
        QCOMPARE(ReadBytes(List()), QByteArray("L1:446.0063,A\r\n"));
        QCOMPARE(FolderFiles(), QStringList({"plan.cfg"}));
    }

    // What a save left of its temporary files is removed; a user's files with names alike are
    // not ("plan.cfg.backup" has six letters after the name, as QSaveFile's own files do).
    void onlyTheSavesOwnLeftoversGo() {
        PutOldPair(true);
        WriteBytes(dir.PathOf("plan.cfg.quarn-saving.Ab12Cd"), "L1:4");
        WriteBytes(dir.PathOf("plan.cfg.channels.quarn-saving"), "# Quarn");
        WriteBytes(dir.PathOf("plan.cfg.quarn-replaced"), kOldList);
        // the journal's temporary file, named where the system has no anonymous ones (vfat)
        WriteBytes(dir.PathOf("plan.cfg.quarn-journal.Xy34Zw"), "Quarn files saved tog");
        WriteBytes(dir.PathOf("plan.cfg.backup"), "mine");
        WriteBytes(dir.PathOf("plan.cfg.channels.2024q1"), "mine too");
        const QStringList log = PlanFiles::Recover(List());
        QCOMPARE(log.size(), 4);
        QCOMPARE(FolderFiles(), QStringList({"plan.cfg", "plan.cfg.backup", "plan.cfg.channels",
                                             "plan.cfg.channels.2024q1"}));
        QCOMPARE(ReadBytes(List()), kOldList);
    }

    // Where the companion cannot be written (a folder or a pipe in its place), nothing is
    // saved: the list file stays the old one and the error names the companion.
    void aCompanionThatCannotBeWrittenSavesNothing() {
        PutOldPair(false);
        QVERIFY(QDir().mkpath(Companion()));
        try {
            PlanFiles::Save(List(), NewEntries(), NewDetails(true));
            QFAIL("saved");
        } catch (const FileAccessError& error) {
            QVERIFY2(error.message().contains("plan.cfg.channels"), qPrintable(error.message()));
        }
        QCOMPARE(ReadBytes(List()), kOldList);
        QVERIFY(QFileInfo(Companion()).isDir());
        QVERIFY(QDir().rmdir(Companion()));
    }

    // A companion the program did not write, or refused to read, is kept aside when the plan
    // has names, never replaced; a second one goes beside the first.
    void aCompanionNotTheProgramsIsKeptAside_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("the user's notes") << QByteArray("my notes about L1\n");
        QTest::newRow("refused: a NUL")
            << QByteArray("# Quarn Radio Channel: names and settings of the channels of plan.cfg\n"
                          "L1\t462.5625\tname=A\0B\n",
                          90);
    }
    void aCompanionNotTheProgramsIsKeptAside() {
        QFETCH(QByteArray, before);
        PutOldPair(false);
        WriteBytes(Companion(), before);
        WriteBytes(Companion() + ".kept", "kept before");
        const PlanFiles::Saved saved = PlanFiles::Save(List(), NewEntries(), NewDetails(true));
        QCOMPARE(saved.keptAside, Companion() + ".kept-2");
        QCOMPARE(ReadBytes(saved.keptAside), before);
        QCOMPARE(ReadBytes(Companion() + ".kept"), QByteArray("kept before"));
        QVERIFY(ReadBytes(Companion()).contains("name=New desk"));
    }
};

// Run as `<test> --save-and-end-at <list file> <step> <nth> [named]`, the program saves the new
// plan and ends at that step, for the test above to look at what it left.
int main(int argc, char** argv) {
    if (argc >= 5 && qstrcmp(argv[1], kSaveArgument) == 0) {
        QCoreApplication app(argc, argv);
        const QStringList arguments = app.arguments();
        const StepCase at{Step(arguments.at(3).toInt()), arguments.at(4).toInt()};
        try {
            PlanFiles::Save(arguments.at(2), NewEntries(),
                            NewDetails(arguments.value(5) == QStringLiteral("named")), {}, {},
                            StopAt(at, true));
        } catch (const QuarnError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestPlanFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_PlanFiles.moc"
