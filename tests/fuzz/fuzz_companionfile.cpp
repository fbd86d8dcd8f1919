// Arbitrary bytes as a list file's companion: reading it raises nothing and gives 27 channels'
// details, each one a channel can hold, only on channels whose entry is a valid frequency (lines
// not applied are kept, on their channel or with the plan); and the companion written of what
// was read reads back the same, kept lines included.

#include "formats/listfile/CompanionFile.h"
#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Write(const QString& path, const char* data, qsizetype size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString listFile =
        QDir::tempPath() + QStringLiteral("/quarn-fuzz-%1.cfg").arg(getpid());
    // Channels 1 to 9 hold frequencies, one of them written with more decimals; 10 is not a
    // number; the rest are empty.
    QStringList entries{"462.5625", "462.5875", "462.6125", "446.00625", "156.8000",
                        "162.5500", "476.4250", "467.5625", "151.8200",  "abc"};
    while (entries.size() < ChannelPlan::ChannelCount)
        entries << QString();
    const QString companion = CompanionFile::PathFor(listFile);
    Write(companion, reinterpret_cast<const char*>(data), qsizetype(size));
    const CompanionFile::ReadResult read = CompanionFile::Read(listFile, entries);
    if (read.details.size() != ChannelPlan::ChannelCount || !read.found)
        std::abort();
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        ChannelDetails details = read.details.at(channel - 1);
        details.kept.clear();
        if (details.IsEmpty())
            continue;
        if (channel > 9 || Details::CheckName(details.name) ||
            (details.squelch && Details::CheckSquelch(*details.squelch)))
            std::abort();
    }
    const std::optional<QByteArray> again =
        CompanionFile::TextOf(listFile, entries, read.details, read.unplaced);
    if (again) {
        Write(companion, again->constData(), again->size());
        const CompanionFile::ReadResult back = CompanionFile::Read(listFile, entries);
        if (back.details != read.details || back.unplaced != read.unplaced)
            std::abort();
    }
    return 0;
}
