// Version values and the two caption texts.

#include "platform/Version.h"
#include "platform/verinfo.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

verinfo::VersionBlock BlockWith(const QString& fileVersion) {
    verinfo::VersionBlock block;
    block.size = 1234;
    block.strings.insert(QStringLiteral("StringFileInfo\\040904E4\\FileVersion"), fileVersion);
    return block;
}

} // namespace

class TestVersion : public QObject {
    Q_OBJECT
    int loads = 0;
    std::unique_ptr<verinfo::VersionInfo> info;
    std::unique_ptr<Version::CaptionTexts> texts;

    // Values and caption texts over another block (or none), counting how often it is read.
    void UseBlock(std::optional<verinfo::VersionBlock> block) {
        loads = 0;
        info = std::make_unique<verinfo::VersionInfo>([this, block] {
            ++loads;
            return block;
        });
        texts = std::make_unique<Version::CaptionTexts>(*info);
    }

private slots:

    void theProgramsOwnValues() {
        const QString fileVersion = verinfo::GetVersionField(3, false);
        QVERIFY2(
            QRegularExpression("^\\d{4}\\.\\d{2}\\.\\d{2}\\.\\d{4}$").match(fileVersion).hasMatch(),
            qPrintable(fileVersion));
        QCOMPARE(verinfo::GetVersionField(9, true), QStringLiteral("ProductVersion: 1.0.0.0"));
        QCOMPARE(verinfo::GetVersionField(6, true), QStringLiteral("LegalTradeMarks: "));
        QCOMPARE(verinfo::GetVersionField(7, false), QString());
        const QString size = verinfo::GetVersionField(0, true);
        QVERIFY2(QRegularExpression("^InfoSize: [1-9]\\d*$").match(size).hasMatch(),
                 qPrintable(size));
        // The block as the system keeps it (on Windows the program's resource) holds the values
        // fixed when the build was configured.
        const std::optional<verinfo::VersionBlock> block = verinfo::ProgramVersionBlock();
        QVERIFY(block);
        QCOMPARE(verinfo::GetVersionField(0, false).toUInt(), block->size);
        QCOMPARE(block->strings, verinfo::BuiltInVersionBlock().strings);
        QCOMPARE(Version::VersionText(), QStringLiteral("Ver: ") + fileVersion);
        QCOMPARE(Version::BuildText(), QStringLiteral("Build ") + fileVersion.section('.', 3));
    }

    void buildText_data() {
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("build");
        QTest::newRow("four parts") << "1.2.3.45"
                                    << "Build 45";
        QTest::newRow("zero") << "1.0.0.0"
                              << "Build 0";
        QTest::newRow("no dot") << "12"
                                << "Build 12";
        QTest::newRow("ends in a dot") << "1.2."
                                       << "Build ";
        QTest::newRow("empty") << ""
                               << "Build ";
    }
    void buildText() {
        QFETCH(QString, fileVersion);
        QFETCH(QString, build);
        UseBlock(BlockWith(fileVersion));
        QCOMPARE(texts->BuildText(), build);
        QCOMPARE(texts->VersionText(), QStringLiteral("Ver: ") + fileVersion);
        QCOMPARE(texts->BuildText(), build); // the same on a second call
        QCOMPARE(loads, 1);                  // and the block is read once
    }

    void noVersionBlock() {
        UseBlock(std::nullopt);
        QCOMPARE(texts->VersionText(), QStringLiteral("Ver: "));
        QCOMPARE(texts->BuildText(), QStringLiteral("Build "));
        QCOMPARE(info->Field(0, true), QStringLiteral("InfoSize: "));
        QCOMPARE(info->Field(1, true), QStringLiteral("CompanyName: "));
        QCOMPARE(loads, 1);
    }

    // A block whose size is known but whose strings could not be read keeps its size.
    void unreadableBlockKeepsItsSize() {
        verinfo::VersionBlock block;
        block.size = 1234;
        UseBlock(block);
        QCOMPARE(info->Field(0, true), QStringLiteral("InfoSize: 1234"));
        QCOMPARE(info->Field(3, true), QStringLiteral("FileVersion: "));
        QCOMPARE(texts->BuildText(), QStringLiteral("Build "));
    }

    void missingKeyAndOtherTranslation() {
        verinfo::VersionBlock block = BlockWith("1.2.3.4");
        block.strings.insert(QStringLiteral("StringFileInfo\\040704B0\\CompanyName"), "Elsewhere");
        UseBlock(block);
        QCOMPARE(info->Field(1, true), QStringLiteral("CompanyName: "));
        QCOMPARE(info->Field(0, false), QStringLiteral("1234"));
        QCOMPARE(info->Field(3, true), QStringLiteral("FileVersion: 1.2.3.4"));
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "test_Version.moc"
