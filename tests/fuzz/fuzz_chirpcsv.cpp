// Arbitrary bytes as a CSV import of each dialect the import reads: each either fails with its own
// error, or yields the 27 entries of a plan, each empty or a valid frequency, and no more taken
// rows than channels.

#include "plan/ChannelPlan.h"
#include "plan/FileKind.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Check(RowsToTake (*read)(const QString&, const TextFileReader::Progress&),
           const QString& path) {
    try {
        const RowsToTake imported = read(path, nullptr);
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
    return 0;
}
