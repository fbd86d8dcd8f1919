// Arbitrary bytes as a frequency list file, read line by line as the window reads it. Only the
// two documented errors may come out, every channel set lies in 1..27, and every cell written
// is a valid frequency with four decimals.

#include "ChannelPlan.h"
#include "Errors.h"
#include "FreqList.h"
#include "TextFile.h"
#include "uUtility.h"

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
    try {
        TextFileReader reader(path);
        while (!reader.AtEnd()) {
            const auto assignment = FreqList::ParseLine(reader.ReadLine());
            if (!assignment)
                continue;
            if (assignment->channel < 1 || assignment->channel > ChannelPlan::ChannelCount)
                std::abort();
            const QString cell = uUtility::FloatToStrFix(assignment->megahertz, 4);
            if (!fourDecimals.match(cell).hasMatch() || !ChannelPlan::IsValidFrequencyText(cell))
                std::abort();
        }
    } catch (const ConversionError&) {
    } catch (const FileAccessError&) {
    }
    return 0;
}
