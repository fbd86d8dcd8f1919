// Arbitrary bytes as a CSV import of each dialect the import reads: each either fails with its own
// error, or yields the 27 entries of a plan, each empty or a valid frequency, and no more taken
// rows than channels. An RT Systems file of plain ASCII reads the same with every field quoted,
// which takes each row off the reader's quick path.

#include "formats/FileKind.h"
#include "formats/rtsystems/RtSystemsCsv.h"
#include "plan/ChannelPlan.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "EveryFieldQuoted.h"

namespace {

void Check(RowsToTake (*read)(const QString&, const Services::Reading&,
                              const TextFileReader::Progress&),
           const QString& path) {
    try {
        const RowsToTake imported = read(path, {}, nullptr);
        if (imported.entries.size() != ChannelPlan::ChannelCount || imported.taken > 27)
            std::abort();
        int valid = 0;
        for (const QString& entry : imported.entries) {
            if (entry.isEmpty())
                continue;
            if (!ChannelPlan::IsValidFrequencyText(entry))
                std::abort();
            ++valid;
        }
        if (valid != imported.taken)
            std::abort();
    } catch (const FormatError&) {
    } catch (const FileAccessError&) {
    }
}

QString Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// What a reading gives: the rows as text, or the error it raises, and the rows' channels.
struct Outcome {
    QString text;
    QList<ChannelDetails> details;
    bool operator==(const Outcome& other) const {
        return text == other.text && details == other.details;
    }
};
Outcome OutcomeOf(const QString& path) {
    try {
        const RowsToTake read = RtSystemsCsv::Read(path, {});
        Outcome outcome;
        QStringList text = read.entries;
        text << QString::number(read.rowCount) << QString::number(read.canBeTaken);
        for (const RowToTake& row : read.rows) {
            text << row.location << row.name << row.frequency << row.entry << row.leftOut
                 << row.dropped.join(u'|');
            outcome.details << row.details;
        }
        outcome.text = text.join(u'\n');
        return outcome;
    } catch (const QuarnError& error) {
        return {QString::fromUtf8(error.what()), {}};
    }
}

void CheckQuickRows(const QByteArray& bytes, const QString& path) {
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes.at(at);
        if (c == '"' || c == '\0' || static_cast<unsigned char>(c) >= 0x80 ||
            (c == '\r' && bytes.mid(at + 1, 1) != "\n"))
            return; // a CR alone ends a line too
    }
    const Outcome plain = OutcomeOf(Write(path, bytes));
    const Outcome quoted = OutcomeOf(Write(path, TestSupport::EveryFieldQuoted(bytes)));
    if (!(plain == quoted))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/quarn-fuzz-%1.csv").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    for (const FileKind::Import& import : FileKind::Imports())
        Check(import.read, path);
    CheckQuickRows(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), path);
    return 0;
}
