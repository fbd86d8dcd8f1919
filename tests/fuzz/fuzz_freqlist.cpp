// Arbitrary bytes as a frequency list file, read into an empty channel table as Open reads it.
// Only the two documented errors may come out, and every entry the reading sets is a valid
// frequency with four decimals. Each line the quick reading decides is decided the same by
// Parse.

#include "formats/listfile/FreqList.h"
#include "plan/ChannelTable.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void QuickReadingAgreesWithParse(const QString& path) {
    TextFileReader file(path);
    while (!file.AtEnd()) {
        const QByteArrayView bytes = file.ReadLineBytes();
        const std::optional<FreqList::QuickLine> quick = FreqList::ParseQuick(bytes);
        if (!quick)
            continue;
        FreqList::ParsedLine parsed;
        try {
            parsed = FreqList::Parse(QString::fromLocal8Bit(bytes));
        } catch (const ConversionError&) {
            std::abort(); // the quick reading let an error pass
        }
        if (parsed.kind != quick->kind)
            std::abort();
        if (parsed.kind == FreqList::LineKind::Sets &&
            (parsed.assignment.channel != quick->channel ||
             parsed.assignment.megahertz !=
                 uUtility::FileStrToFloat(QString::fromLatin1(quick->megahertz.data(),
                                                              qsizetype(quick->megahertz.size())))))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/quarn-fuzz-%1.cfg").arg(getpid());
    static const QRegularExpression fourDecimals(QStringLiteral("^[1-8][0-9]{2}\\.[0-9]{4}$"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    try {
        QuickReadingAgreesWithParse(path);
    } catch (const FileAccessError&) {
    }
    ChannelTable table;
    try {
        FreqList::ReadResult read;
        FreqList::Read(path, read);
        table.Apply(read.channels, ChannelTable::Others::Kept);
    } catch (const ConversionError&) {
    } catch (const FileAccessError&) {
    }
    for (const QString& entry : table.Entries()) {
        if (!entry.isEmpty() &&
            (!fourDecimals.match(entry).hasMatch() || !ChannelPlan::IsValidFrequencyText(entry)))
            std::abort();
    }
    return 0;
}
