// Arbitrary bytes as the files a site is read from: as a scan, the reading raises at most a
// FormatError, and every bin it keeps is at least 1 Hz wide, at a finite level, the bins in
// order (those of two sweeps of other steps may overlap); the level a channel is occupied at is one
// of the bins'. As a frequency list, every carrier is a frequency the site takes, and the list
// written of them in either kind reads back the same.

#include "formats/scan/ScanFile.h"
#include "formats/sitelist/SiteLists.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void CheckScan(const QString& path) {
    try {
        const ScanFile::Read read = ScanFile::ReadScan(path);
        const std::vector<Scan::Bin>& bins = read.scan.Bins();
        if (read.lines <= 0 || bins.empty())
            std::abort();
        for (std::size_t at = 0; at < bins.size(); ++at) {
            if (bins[at].widthHertz < 1 || !std::isfinite(bins[at].level) || bins[at].lowHertz < 0)
                std::abort();
            if (at > 0 && bins[at - 1].lowHertz > bins[at].lowHertz)
                std::abort();
        }
        const Scan::Bin& middle = bins[bins.size() / 2];
        const std::optional<Scan::Bin> occupied = read.scan.OccupiedAt(
            middle.lowHertz + middle.widthHertz / 2, 1, std::nextafter(middle.level, -INFINITY));
        if (!occupied || occupied->level < middle.level)
            std::abort();
    } catch (const FormatError&) {
    }
}

void CheckList(const QString& path) {
    try {
        const SiteLists::Read read = SiteLists::ReadFile(path);
        QList<SiteLists::Entry> entries;
        for (const Site::Carrier& carrier : read.carriers) {
            if (carrier.hertz < 1'000 || carrier.hertz > 100'000'000'000LL)
                std::abort();
            entries.append({carrier.hertz, carrier.name});
        }
        for (const SiteLists::Kind kind :
             {SiteLists::Kind::FrequencyList, SiteLists::Kind::WsmCsv}) {
            Write(path, SiteLists::Bytes(kind, entries));
            const SiteLists::Read back = SiteLists::ReadFile(path);
            if (!back.problems.isEmpty() || back.carriers != read.carriers)
                std::abort();
        }
    } catch (const FormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/quarn-fuzz-%1.csv").arg(getpid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Write(path, bytes);
    CheckScan(path);
    Write(path, bytes);
    CheckList(path);
    return 0;
}
