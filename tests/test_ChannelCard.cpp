// The channel card: the services' names, a PDF whose text holds every label and frequency, and
// the card printed and exported through the File menu's commands.

#include "card/ChannelCard.h"
#include "desktop/WindowSystem.h"

#include <QDir>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "PromptsDocumentFixture.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

// What pdftotext reads of a PDF: its text laid out ("-layout") or each word's box ("-bbox").
QString PdfText(const QString& pdftotext, const QString& path, const QString& mode) {
    QProcess process;
    process.start(pdftotext, {mode, path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestChannelCard : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // Real text, not a picture: pdftotext reads every label and frequency of the card.
    void pdfHoldsTheTableAsText() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ChannelTable table;
        table.USAStandard();
        table.SetEntry(16, QStringLiteral("462.5625"));
        table.SetEntry(17, QStringLiteral("446.0063"));
        table.SetEntry(27, QStringLiteral("abc"));
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        ChannelCard::WritePdf(path, table, QStringLiteral("Untitled"), {}, QDate(2026, 12, 17));
        const QString text = PdfText(pdftotext, path, QStringLiteral("-layout"));
        QVERIFY2(text.contains(QStringLiteral("Untitled")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2026-12-17")));
        for (int channel = 1; channel <= 27; ++channel) {
            const QString label = QString(ChannelPlan::BankLetter(channel)) +
                                  QString::number(ChannelPlan::ChannelInBank(channel));
            QVERIFY2(text.contains(label), qPrintable(label));
            if (channel <= 15)
                QVERIFY2(text.contains(table.Entry(channel)), qPrintable(table.Entry(channel)));
        }
        // Each entry that is a service's channel names it, whatever the service.
        const QString words = text.simplified();
        QVERIFY2(words.contains(QStringLiteral("M7 462.5625 H7 FRS/GMRS 1")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("M8 446.0063 H8 Business Brown Dot PMR446 1")),
                 qPrintable(words));
        QVERIFY(text.contains(QStringLiteral("abc")) && text.contains(QStringLiteral("invalid")));
    }
    // A long service label goes under its entry, whole: the frequency keeps the card's size
    // and "(receive only)" is never cut off.
    void longServiceLabelsLeaveTheFrequencyAlone() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ChannelTable table;
        table.SetEntry(1, QStringLiteral("162.5500"));
        table.SetEntry(2, QStringLiteral("156.5250"));
        table.SetEntry(3, QStringLiteral("461.0250"));
        ChannelDetails named;
        named.name = QStringLiteral("Front desk");
        table.SetDetails(1, named);
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        ChannelCard::WritePdf(path, table, QStringLiteral("Weather"), {}, QDate(2026, 12, 17));
        const QString boxes = PdfText(pdftotext, path, QStringLiteral("-bbox"));
        const auto heightOf = [&](const QString& text) {
            const QRegularExpressionMatch found =
                QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                  "yMax=\"([\\d.]+)\">") +
                                   QRegularExpression::escape(text) + u'<')
                    .match(boxes);
            return found.hasMatch() ? found.captured(2).toDouble() - found.captured(1).toDouble()
                                    : -1.0;
        };
        QVERIFY(heightOf("461.0250") > 0);
        QCOMPARE(heightOf("162.5500"), heightOf("461.0250"));
        QCOMPARE(heightOf("156.5250"), heightOf("461.0250"));
        const QString text = PdfText(pdftotext, path, QStringLiteral("-layout"));
        QVERIFY2(text.contains(QStringLiteral("NOAA WX 1 (receive only)")), qPrintable(text));
        // The name beside its frequency, which keeps its size.
        QVERIFY2(text.contains(QStringLiteral("162.5500 Front desk")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Marine 70 (data only)")), qPrintable(text));
    }

    // A channel's tone squelch, the "privacy code" users tell each other, is on the card
    // beside what the entry is.
    void theToneIsOnTheCard() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ChannelTable table;
        table.SetEntry(1, QStringLiteral("462.5625"));
        ChannelDetails toned;
        toned.squelch = ToneSquelch();
        toned.squelch->mode = QStringLiteral("TSQL");
        toned.squelch->cToneFreq = QStringLiteral("100.0");
        table.SetDetails(1, toned);
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        ChannelCard::WritePdf(path, table, QStringLiteral("Family"), {}, QDate(2026, 12, 17));
        const QString text = PdfText(pdftotext, path, QStringLiteral("-layout")).simplified();
        QVERIFY2(text.contains(QStringLiteral("FRS/GMRS 1, TSQL 100.0 Hz")), qPrintable(text));
    }

    // The card says where a channel transmits, and a cross tone whole (it was cut to
    // "Cross Tone->DTCS (100.0 Hz, 88.5 Hz, D..."); its rows fill the page (a third of it was
    // left empty below them).
    void duplexCrossToneAndTheWholePage() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ChannelTable table;
        table.SetEntry(1, QStringLiteral("146.9400"));
        ChannelDetails repeater;
        repeater.duplex = QStringLiteral("-");
        repeater.offset = QStringLiteral("0.600000");
        repeater.squelch = ToneSquelch();
        repeater.squelch->mode = QStringLiteral("Cross");
        repeater.squelch->crossMode = QStringLiteral("Tone->DTCS");
        repeater.squelch->rToneFreq = QStringLiteral("100.0");
        table.SetDetails(1, repeater);
        table.SetEntry(27, QStringLiteral("446.00625"));
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        ChannelCard::WritePdf(path, table, QStringLiteral("Club"), {}, QDate(2027, 1, 3));
        const QString text = PdfText(pdftotext, path, QStringLiteral("-layout")).simplified();
        QVERIFY2(text.contains(repeater.squelch->Text()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("- 0.6000 MHz")), qPrintable(text));
        const QString boxes = PdfText(pdftotext, path, QStringLiteral("-bbox"));
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\""))
                .match(boxes);
        const QRegularExpressionMatch last =
            QRegularExpression(QStringLiteral("yMax=\"([\\d.]+)\">H9<")).match(boxes);
        QVERIFY(page.hasMatch() && last.hasMatch());
        QVERIFY2(last.captured(1).toDouble() > 0.8 * page.captured(1).toDouble(),
                 qPrintable(last.captured(1) + " of " + page.captured(1)));
    }

    // No text of the card runs into another or off the page, whatever the entries (up to 40
    // characters, invalid ones with their reason) and however long the list file's name: seen
    // in the words' boxes that pdftotext reads from the PDF.
    void textsKeepToTheirPlaces_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("a digit short") << "46.25625"
                                       << "plan.cfg";
        QTest::newRow("40 characters") << QString(40, u'W') << "plan.cfg";
        QTest::newRow("40 digits") << "462." + QString(36, u'5') << "plan.cfg";
        QTest::newRow("a long file name") << "462.5625" << QString(300, u'N') + ".cfg";
        QTest::newRow("a long name of words")
            << "462,5625" << QString("my channels ").repeated(30) + ".cfg";
    }
    void textsKeepToTheirPlaces() {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ChannelTable table;
        ChannelDetails named; // the longest name, of the widest letters
        named.name = QString(ChannelDetails::NameLength, u'W');
        for (int channel = 1; channel <= 27; ++channel) {
            table.SetEntry(channel, entry);
            table.SetDetails(channel, named);
        }
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        ChannelCard::WritePdf(path, table, title, {}, QDate(2026, 12, 17));
        const QString boxes = PdfText(pdftotext, path, QStringLiteral("-bbox"));
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
                .match(boxes);
        QVERIFY(page.hasMatch());
        const QRectF sheet(0, 0, page.captured(1).toDouble(), page.captured(2).toDouble());
        QList<std::pair<QRectF, QString>> words;
        const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)<"));
        for (auto match = word.globalMatch(boxes); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            words.append(
                {QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                        QPointF(found.captured(3).toDouble(), found.captured(4).toDouble())),
                 found.captured(5)});
        }
        QVERIFY(words.size() > 27 * 2);
        // The longest name of the widest letters is never cut: on a line of its own.
        QCOMPARE(std::count_if(words.cbegin(), words.cend(),
                               [&named](const auto& word) { return word.second == named.name; }),
                 qsizetype(27));
        for (qsizetype i = 0; i < words.size(); ++i) {
            QVERIFY2(sheet.contains(words[i].first), qPrintable(words[i].second));
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const QRectF both = words[i].first.intersected(words[j].first);
                QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                         qPrintable(words[i].second + " overlaps " + words[j].second));
            }
        }
    }

    // Where the print dialog needs a printer and there is none, Print says so and what to do
    // instead, rather than nothing at all.
    void printWithoutAPrinterSaysSo() {
        if (!WindowSystem::PrintDialogNeedsAPrinter())
            QSKIP("this system's print dialog prints to a PDF file without a printer");
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this system has a printer");
        PromptsDocumentFixture fixture;
        fixture.prompts.print = [](QPrinter&) { return true; };
        fixture.Trigger("PrintCard1");
        QCOMPARE(fixture.prompts.informed,
                 QStringList("Print Channel Card\nNo printer is installed. To keep the card as a "
                             "file, use File > Export Channel Card as PDF."));
        QVERIFY(fixture.prompts.reported.isEmpty());
    }

    // Printed to a file on a full disk: the error shows, the old file stays whole, and nothing
    // says the card was printed. (Qt's printer wrote the file itself, cut it short at 4 KiB
    // and reported success.) Run by CTest with QUARN_SMALL_FS naming a 16 KiB tmpfs.
    void printToAFullDiskKeepsTheOldFile() {
        const QString smallFs = qEnvironmentVariable("QUARN_SMALL_FS");
        if (smallFs.isEmpty())
            QSKIP("no small file system to fill (needs root or unshare -rm)");
        const QString path = smallFs + QStringLiteral("/old.pdf");
        const QByteArray before = "%PDF-1.4 the card printed last time";
        WriteBytes(path, before);
        PromptsDocumentFixture fixture;
        fixture.prompts.print = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        fixture.document.Edits().USAStandard();
        fixture.Trigger("PrintCard1");
        QCOMPARE(fixture.prompts.reported.size(), 1);
        QVERIFY2(fixture.prompts.reported.first().contains(QStringLiteral("No space left")),
                 qPrintable(fixture.prompts.reported.first()));
        QCOMPARE(ReadBytes(path), before);
        QCOMPARE(QDir(smallFs).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
        QVERIFY(fixture.StatusText() != QStringLiteral("Channel card printed"));
    }

    void cardAsPdfThroughTheMenu() {
        PromptsDocumentFixture fixture;
        fixture.document.SetListFile(QDir::toNativeSeparators(dir.filePath("plans/plan.cfg")));
        fixture.Trigger("ExportCard1"); // cancelled: nothing happens
        QCOMPARE(fixture.prompts.requests.size(), 1);
        const FileDialogRequest& request = fixture.prompts.requests.first();
        QCOMPARE(request.title, QStringLiteral("Export Channel Card as PDF"));
        QCOMPARE(request.nameFilters.first().description, QStringLiteral("PDF Files (*.pdf)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        // the current list file's folder
        QCOMPARE(request.initialDir, QDir::toNativeSeparators(dir.filePath("plans/")));

        fixture.prompts.answer = dir.filePath("card.pdf");
        fixture.Trigger("ExportCard1");
        QVERIFY(ReadBytes(dir.filePath("card.pdf")).startsWith("%PDF"));
        QCOMPARE(fixture.StatusText(), "Channel card saved to " + dir.filePath("card.pdf"));
        QVERIFY(fixture.prompts.reported.isEmpty());
    }
};

QTEST_MAIN(TestChannelCard)
#include "test_ChannelCard.moc"
