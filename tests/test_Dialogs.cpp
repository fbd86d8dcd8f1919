// The dialogs on their own, without the window: what Channel Settings shows of a channel and
// gives back; the comparison of two plans, what it takes, prints and exports.

#include "dialogs/ChannelDialog.h"
#include "dialogs/ComparisonDialog.h"
#include "settings/Languages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "TestFiles.h"
#include "TestLanguages.h"

using namespace TestSupport;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    // Channel Settings offers transmitting on a repeater's input only for an output, and the
    // choice is the channel's.
    void channelSettingsOfferThePairOnlyForAnOutput() {
        ChannelDialogRequest request;
        request.channel = QStringLiteral("CH 01, L1");
        request.entry = QStringLiteral("476.4250");
        request.pairInput = QStringLiteral("477.175");
        ChannelDialog output(nullptr, request);
        auto* pair = output.findChild<QCheckBox*>(QStringLiteral("TransmitOnTheInput"));
        QVERIFY(pair);
        QVERIFY(!pair->isChecked());
        QVERIFY(pair->text().contains("477.175 MHz"));
        pair->setChecked(true);
        QVERIFY(output.Details().pairChosen);
        request.pairInput.clear();
        ChannelDialog simplex(nullptr, request);
        QVERIFY(!simplex.findChild<QCheckBox*>(QStringLiteral("TransmitOnTheInput")));
        QVERIFY(!simplex.Details().pairChosen);
    }

    // Off any service the user says where the channel transmits, the offset once a duplex is
    // chosen; on a service's channel the rule does, and neither can be changed.
    void theDuplexIsTheUsersOffAnyService() {
        ChannelDialogRequest request;
        request.channel = QStringLiteral("CH 01, L1");
        request.entry = QStringLiteral("146.9400");
        request.ownDuplex = true;
        ChannelDialog own(nullptr, request);
        auto* duplex = own.findChild<QComboBox*>(QStringLiteral("ChannelDuplex"));
        auto* offset = own.findChild<QLineEdit*>(QStringLiteral("ChannelOffset"));
        QVERIFY(duplex && offset);
        QVERIFY(duplex->isEnabled());
        QVERIFY(!offset->isEnabled()); // simplex
        duplex->setCurrentIndex(duplex->findData(QStringLiteral("-")));
        QVERIFY(offset->isEnabled());
        offset->setText(QStringLiteral("0.6"));
        QCOMPARE(own.Details().duplex, QStringLiteral("-"));
        QCOMPARE(own.Details().offset, QStringLiteral("0.600000"));

        request.ownDuplex = false;
        request.details = own.Details();
        ChannelDialog service(nullptr, request);
        QVERIFY(!service.findChild<QComboBox*>(QStringLiteral("ChannelDuplex"))->isEnabled());
        QVERIFY(!service.findChild<QLineEdit*>(QStringLiteral("ChannelOffset"))->isEnabled());
        QCOMPARE(service.Details(), request.details); // kept as it was
    }

    // In every language the program speaks, each of the dialog's labels and boxes keeps a
    // letter of its own, so that Alt and that letter reaches it and only it.
    void channelSettingsKeepTheirLettersApart_data() {
        QTest::addColumn<QString>("language");
        for (const Languages::Language& language : Languages::All())
            QTest::newRow(language.key) << QString::fromLatin1(language.key);
    }
    void channelSettingsKeepTheirLettersApart() {
        QFETCH(QString, language);
        const CatalogueInstalled catalogue(language);
        QVERIFY(catalogue.Loaded());
        ChannelDialogRequest request;
        request.channel = QStringLiteral("CH 01, L1");
        request.entry = QStringLiteral("476.4250");
        request.pairInput = QStringLiteral("477.175"); // every box is shown
        ChannelDialog dialog(nullptr, request);
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy())
                texts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->text().contains(u'&'))
                texts << button->text();
        QVERIFY(texts.size() > 15);
        const QStringList clashes = LetterClashes(texts);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // Each field of a channel's table that the dialog shows comes back from it as it was, and
    // a change made in its control is the channel's: a field added to the table cannot be
    // dropped by the dialog.
    void everyFieldComesBackFromTheDialog_data() {
        QTest::addColumn<int>("at");
        for (qsizetype at = 0; at < ChannelFields().size(); ++at)
            if (!ChannelFields().at(at).label.isEmpty())
                QTest::newRow(qPrintable(ChannelFields().at(at).key)) << int(at);
    }
    void everyFieldComesBackFromTheDialog() {
        QFETCH(int, at);
        const ChannelField& field = ChannelFields().at(at);
        ChannelDialogRequest request;
        request.channel = QStringLiteral("CH 01, L1");
        request.entry = QStringLiteral("462.5625");
        request.serviceMode = QStringLiteral("NFM");
        ChannelDetails before;
        ChannelDetails changed = before;
        QVERIFY(!field.Set(changed, field.sample));
        if (changed ==
            before) { // a value that needs another first: a tone's its mode, an offset its duplex
            before.squelch = ToneSquelch();
            before.squelch->mode = QStringLiteral("Cross"); // every value of the tone counts
            before.duplex = QStringLiteral("+");            // an offset needs its duplex
            before.offset = QStringLiteral("5.000000");
            changed = before;
            QVERIFY(!field.Set(changed, field.sample));
        }
        QVERIFY(changed != before);
        for (const ChannelDetails& details : {before, changed}) {
            request.details = details;
            QCOMPARE(ChannelDialog(nullptr, request).Details(), details);
        }

        request.details = before;
        ChannelDialog dialog(nullptr, request);
        QWidget* control = dialog.findChild<QWidget*>(field.objectName);
        QVERIFY(control);
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setText(field.sample);
        else
            static_cast<QComboBox*>(control)->setCurrentIndex(
                static_cast<QComboBox*>(control)->findData(field.sample));
        QCOMPARE(dialog.Details(), changed);
    }

    // For several channels a field that differs shows as mixed and is left alone until the
    // user sets it; the pair is each output's own.
    void severalChannelsLeaveMixedFieldsAlone() {
        ChannelDialogRequest request;
        request.count = 3;
        request.channel = QStringLiteral("3 channels");
        request.mixed = {QStringLiteral("name"), QStringLiteral("tone"), QStringLiteral("receive")};
        ChannelDialog dialog(nullptr, request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Channel Settings: 3 channels"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("ChannelName"));
        auto* tone = dialog.findChild<QComboBox*>(QStringLiteral("ToneMode"));
        auto* receive = dialog.findChild<QCheckBox*>(QStringLiteral("ReceiveOnly"));
        QCOMPARE(name->placeholderText(), QStringLiteral("(mixed)"));
        QCOMPARE(tone->currentText(), QStringLiteral("(mixed)"));
        QCOMPARE(receive->checkState(), Qt::PartiallyChecked);
        QStringList left = dialog.LeftAlone();
        left.sort();
        QCOMPARE(left, QStringList({"name", "pair", "receive", "tone"}));

        tone->setCurrentIndex(tone->findData(QStringLiteral("TSQL")));
        QTest::keyClicks(name, QStringLiteral("Net"));
        receive->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog.LeftAlone(), QStringList({"pair"}));
        QCOMPARE(dialog.Details().name, QStringLiteral("Net"));
        QCOMPARE(dialog.Details().squelch.value_or(ToneSquelch()).mode, QStringLiteral("TSQL"));
    }

    // A typed value that cannot be held keeps the dialog open and says why, rather than being
    // dropped without a word.
    void aValueThatCannotBeHeldIsRefused_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("a power CHIRP cannot read") << "ChannelPower"
                                                   << "High"
                                                   << "power \"High\"";
        QTest::newRow("an offset that is no frequency") << "ChannelOffset"
                                                        << "abc"
                                                        << "offset \"abc\"";
    }
    void aValueThatCannotBeHeldIsRefused() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, why);
        ChannelDialogRequest request;
        request.channel = QStringLiteral("CH 01, L1");
        request.entry = QStringLiteral("146.9400");
        request.ownDuplex = true;
        request.details.duplex = QStringLiteral("+");
        ChannelDialog dialog(nullptr, request);
        dialog.findChild<QLineEdit*>(control)->setText(text);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected)); // not accepted: still open
        auto* problem = dialog.findChild<QLabel*>(QStringLiteral("SettingsProblem"));
        QVERIFY2(problem->text().contains(why), qPrintable(problem->text()));
        dialog.findChild<QLineEdit*>(control)->setText(QString());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A channel row for each channel that differs, its differences under it; Take is offered
    // once a channel is checked and gives the checked ones. Export writes the differences as
    // CSV where the user chose; Print to a PDF file writes a whole PDF there.
    void theComparison() {
        const TestSupport::ScratchDir dir;
        ComparisonShown shown{dir.PathOf("family.cfg"), "This plan (club)", "family.cfg", {}};
        PlanComparison::Channel name;
        name.channel = 2;
        name.fields = {{"name", "Gate", "Back gate, west"}};
        PlanComparison::Channel only;
        only.channel = 11;
        only.onlyTheirs = true;
        only.fields = {{"frequency", "", "446.0063"}, {"name", "", "PMR 1"}};
        shown.channels = {name, only};
        QString exportedTo = dir.PathOf("comparison.csv");
        ComparisonDialog dialog(nullptr, shown,
                                {[&exportedTo](QWidget*, const FileDialogRequest& request) {
                                     return request.confirmOverwrite
                                                ? std::optional<QString>(exportedTo)
                                                : std::nullopt;
                                 },
                                 [&dir](QWidget*, QPrinter& printer) {
                                     printer.setOutputFormat(QPrinter::PdfFormat);
                                     printer.setOutputFileName(dir.PathOf("comparison.pdf"));
                                     return true;
                                 }});
        auto* tree = dialog.findChild<QTreeWidget*>("Differences");
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("only in family.cfg"));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(2), QStringLiteral("(none)"));
        auto* take = dialog.findChild<QPushButton*>("TakeChecked");
        QVERIFY(!take->isEnabled());
        tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
        QVERIFY(take->isEnabled());
        QCOMPARE(dialog.Checked(), QList<int>({11}));
        // Space checks the channel of the current row wherever it was clicked, a difference
        // under it too.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0), 2);
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(dialog.Checked(), QList<int>({2, 11}));
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(dialog.Checked(), QList<int>({11}));

        dialog.findChild<QPushButton*>("ExportComparison")->click();
        QCOMPARE(TestSupport::ReadBytes(exportedTo),
                 QByteArray("Channel,What,This plan (club),family.cfg\r\n"
                            "CH 02,name,Gate,\"Back gate, west\"\r\n"
                            "CH 11,frequency,,446.0063\r\nCH 11,name,,PMR 1\r\n"));
        dialog.findChild<QPushButton*>("PrintComparison")->click();
        const QByteArray pdf = TestSupport::ReadBytes(dir.PathOf("comparison.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_Dialogs.moc"
