#include "plan/Scan.h"

#include "plan/Services.h"

#include <algorithm>

void Scan::Take(qint64 lowHertz, qint64 widthHertz, double level) {
    m_taken.push_back({lowHertz, widthHertz, level});
    // A day's capture repeats its sweep thousands of times: merged now and then, what is kept
    // stays as large as the spectrum scanned, not as the file.
    if (m_taken.size() >= std::max<std::size_t>(65'536, 2 * m_bins.size()))
        Sort();
}

void Scan::Sort() const {
    if (m_taken.empty())
        return;
    m_bins.insert(m_bins.end(), m_taken.begin(), m_taken.end());
    m_taken.clear();
    std::sort(m_bins.begin(), m_bins.end(), [](const Bin& a, const Bin& b) {
        return a.lowHertz != b.lowHertz ? a.lowHertz < b.lowHertz : a.level > b.level;
    });
    // The same bin of another sweep: its highest level stays, first after the sort.
    m_bins.erase(std::unique(m_bins.begin(), m_bins.end(),
                             [](const Bin& a, const Bin& b) {
                                 return a.lowHertz == b.lowHertz && a.widthHertz == b.widthHertz;
                             }),
                 m_bins.end());
}

const std::vector<Scan::Bin>& Scan::Bins() const {
    Sort();
    return m_bins;
}

double Scan::NoiseFloor() const {
    const std::vector<Bin>& bins = Bins();
    if (bins.empty())
        return 0.0;
    std::vector<double> levels;
    levels.reserve(bins.size());
    for (const Bin& bin : bins)
        levels.push_back(bin.level);
    const auto middle = levels.begin() + std::ptrdiff_t(levels.size() / 2);
    std::nth_element(levels.begin(), middle, levels.end());
    return *middle;
}

std::optional<Scan::Bin> Scan::OccupiedAt(qint64 hertz, qint64 halfWidth, double threshold) const {
    const std::vector<Bin>& bins = Bins();
    const qint64 low = hertz - halfWidth;
    const qint64 high = hertz + halfWidth;
    // Bins are at most a few MHz wide: the first that may overlap starts that far below.
    auto at = std::lower_bound(bins.begin(), bins.end(), low - 10'000'000,
                               [](const Bin& bin, qint64 value) { return bin.lowHertz < value; });
    std::optional<Bin> highest;
    // Both as [low, high): a bin that starts where the channel ends is the next channel's.
    for (; at != bins.end() && at->lowHertz < high; ++at)
        if (at->lowHertz + at->widthHertz > low && at->level > threshold &&
            (!highest || at->level > highest->level))
            highest = *at;
    return highest;
}

QString Scan::Told(const Bin& bin) {
    return QStringLiteral("occupied in the scan: %1 at %2 MHz")
        .arg(Level(bin.level, 0), Services::Megahertz(bin.lowHertz + bin.widthHertz / 2));
}

QString Scan::Level(double level, int decimals) {
    return QString::number(level, 'f', decimals).replace(u'-', QStringLiteral("\u2212")) +
           QStringLiteral(" dBm");
}
