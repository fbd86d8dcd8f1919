#include "plan/Scan.h"

#include "plan/Services.h"

#include <QCoreApplication>
#include <algorithm>

void Scan::TakeSweep(qint64 lowHertz, qint64 widthHertz, const std::vector<double>& levels) {
    const QString key = QStringLiteral("%1 %2 %3").arg(lowHertz).arg(widthHertz).arg(levels.size());
    auto known = m_segmentOf.constFind(key);
    if (known == m_segmentOf.cend()) {
        m_segmentOf.insert(key, m_segments.size());
        m_segments.push_back({lowHertz, widthHertz, levels});
    } else {
        std::vector<double>& highest = m_segments[*known].highest;
        for (std::size_t at = 0; at < levels.size(); ++at)
            highest[at] = std::max(highest[at], levels[at]);
    }
    m_binsMade = false;
}

const std::vector<Scan::Bin>& Scan::Bins() const {
    if (m_binsMade)
        return m_bins;
    m_bins.clear();
    for (const Segment& segment : m_segments)
        for (std::size_t at = 0; at < segment.highest.size(); ++at)
            m_bins.push_back({segment.lowHertz + qint64(at) * segment.widthHertz,
                              segment.widthHertz, segment.highest[at]});
    std::sort(m_bins.begin(), m_bins.end(), [](const Bin& a, const Bin& b) {
        if (a.lowHertz != b.lowHertz)
            return a.lowHertz < b.lowHertz;
        return a.widthHertz != b.widthHertz ? a.widthHertz < b.widthHertz : a.level > b.level;
    });
    // A bin two segments both hold: its highest level stays, first after the sort.
    m_bins.erase(std::unique(m_bins.begin(), m_bins.end(),
                             [](const Bin& a, const Bin& b) {
                                 return a.lowHertz == b.lowHertz && a.widthHertz == b.widthHertz;
                             }),
                 m_bins.end());
    m_widestBin = 0;
    for (const Bin& bin : m_bins)
        m_widestBin = std::max(m_widestBin, bin.widthHertz);
    m_binsMade = true;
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
    // The first bin that may overlap starts at most the widest bin's width below.
    auto at = std::lower_bound(bins.begin(), bins.end(), low - m_widestBin,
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
    return QCoreApplication::translate("Scan", "occupied in the scan: %1 at %2 MHz")
        .arg(Level(bin.level, 0), Services::Megahertz(bin.lowHertz + bin.widthHertz / 2));
}

QString Scan::Level(double level, int decimals) {
    return QString::number(level, 'f', decimals).replace(u'-', QStringLiteral("\u2212")) +
           QStringLiteral(" dBm");
}
