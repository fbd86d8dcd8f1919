// The frequency list file: reading it into the table, writing the table to it, and the File
// menu's Open and Save.

#include "uChProg.h"

#include "TableHistory.h"
#include "plan/ChirpCsv.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <exception>

namespace {

QString LineNumbers(const QList<qint64>& lines, qint64 count) {
    QStringList numbers;
    for (const qint64 line : lines)
        numbers << QString::number(line);
    const QString more = count > lines.size() ? QStringLiteral(", ...") : QString();
    return (count == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) +
           numbers.join(QStringLiteral(", ")) + more;
}

} // namespace

bool TfQuarn_UHF_Radio::ReadFreq(const QString& filename, ChannelTable::Others others) {
    Stat(QStringLiteral("Read frequencies from ") + filename);
    FreqList::ReadResult report;
    // The box shows the error's own text; the log adds where in which file it was.
    const int unwinding = std::uncaught_exceptions();
    const auto logFailure = qScopeGuard([&] {
        if (std::uncaught_exceptions() > unwinding)
            Log(report.line > 0
                    ? QStringLiteral("Reading %1 failed at line %2: nothing changed")
                          .arg(filename)
                          .arg(report.line)
                    : QStringLiteral("Reading %1 failed: nothing changed").arg(filename));
    });
    ReadProgress progress(this, filename, m_readProgressDelay,
                          [this](const QString& S) { Stat(S); });
    if (!FreqList::Read(filename, report, progress.Reporter())) {
        Log(QStringLiteral("Reading %1 cancelled at line %2: nothing changed")
                .arg(filename)
                .arg(report.line));
        Stat(QStringLiteral("Reading cancelled: ") + filename);
        return false;
    }
    m_table->Apply(report, others); // read to its end: only now does the table change
    LogUnusedLines(filename, report);
    Stat(QStringLiteral("Frequencies read from file ") + filename);
    return true;
}

// A read that passed over lines it could not use, or set nothing at all, says so once.
void TfQuarn_UHF_Radio::LogUnusedLines(const QString& filename,
                                       const FreqList::ReadResult& report) {
    QStringList parts;
    qint64 unused = 0;
    for (const FreqList::ReadResult::Unused& kind : report.unused) {
        unused += kind.count;
        parts << QStringLiteral("%1 %2 (%3)")
                     .arg(kind.count)
                     .arg(kind.reason, LineNumbers(kind.firstLines, kind.count));
    }
    QString text;
    if (unused > 0)
        text = QStringLiteral("%1 of %2 lines set no channel: %3")
                   .arg(unused)
                   .arg(report.line)
                   .arg(parts.join(QStringLiteral(", ")));
    else if (report.channels.isEmpty() && report.line > 0)
        text = QStringLiteral("no line sets a channel (%1 lines, all blank or comments)")
                   .arg(report.line);
    if (report.loneCarriageReturns > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral("; ")) +
                QStringLiteral("%1 carriage returns without a line feed: such line ends are "
                               "not ours, and the lines they end read as one")
                    .arg(report.loneCarriageReturns);
    if (!text.isEmpty())
        Log(QStringLiteral("Read ") + filename + QStringLiteral(": ") + text);
}

void TfQuarn_UHF_Radio::SaveFreq(const QString& Filename) {
    Stat(QStringLiteral("Save frequencies to ") + Filename);
    const QStringList entries = m_table->Entries();
    for (const int channel : FreqList::Write(Filename, entries)) {
        const long double megahertz = uUtility::SafeStrToFloat(entries.at(channel - 1), 0);
        Log(QStringLiteral("%1 %2 written as %3: the list file holds four decimals")
                .arg(ChannelPlan::ChannelName(channel), entries.at(channel - 1).trimmed(),
                     uUtility::FloatToFileStr(megahertz, 4)));
    }
    Stat(QStringLiteral("Frequency list saved to ") + Filename);
}

void TfQuarn_UHF_Radio::Open1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, OpenListRequest(SettingsFN));
    if (chosen) // Cancel leaves the table as it was
        OpenListFile(*chosen);
}

// Reading the file and packing it are one step. A file that cannot be read to its end, or whose
// reading was cancelled, changes nothing, and does not become the current list file. A CHIRP
// CSV is imported as Import does, and does not become the current list file either: a Save
// to it would replace the user's CSV with a list.
void TfQuarn_UHF_Radio::OpenListFile(const QString& path) {
    const QFileInfo file(path);
    if (file.isFile() && file.isReadable() && ChirpCsv::IsChirpCsv(path)) {
        ImportChirpCsv(path);
        return;
    }
    bool complete = false;
    m_history->Step(QStringLiteral("Open"), [this, &path, &complete] {
        complete = ReadFreq(path, ChannelTable::Others::Emptied);
        if (complete)
            PackAndLog();
    });
    if (complete) {
        SettingsFN = path;
        m_history->MarkClean();
        Remember(path);
    }
}

void TfQuarn_UHF_Radio::Save1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, SaveListRequest(SettingsFN));
    if (!chosen)
        return;
    // Replacing a list file is what Save is for; any other file is the user's to give up.
    const QFileInfo target(*chosen);
    if (target.isFile() && target.isReadable() && !FreqList::LooksLikeListFile(*chosen) &&
        !m_confirm(this, QStringLiteral("%1 is not a frequency list file. Replace it with the "
                                        "channel plan?")
                             .arg(QDir::toNativeSeparators(*chosen))))
        return;
    Pack(); // what is written is what the table shows
    SaveFreq(*chosen);
    SettingsFN = *chosen; // only a file that was written becomes the current list file
    m_history->MarkClean();
    Remember(*chosen);
}
