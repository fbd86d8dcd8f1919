// Arbitrary bytes as a frequency list file, read into an empty channel table as Open reads it.
// Only the two documented errors may come out, and every entry the reading sets is a valid
// frequency with four decimals.

#include "ChannelTable.h"
#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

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
    ChannelTable table;
    try {
        table.ReadListFile(path);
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
