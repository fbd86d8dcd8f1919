#pragma once

// A spectrum scan of the site: the highest level each bin of the spectrum reached while it was
// scanned (rtl_power's and hackrf_sweep's sweeps, repeated over hours), and where it is above a
// threshold, the spectrum is occupied: a channel of the plan there is marked, as another
// transmitter is on the air.

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class Scan {
public:
    // A bin of the spectrum, [lowHertz, lowHertz + widthHertz), at its highest level (dB).
    struct Bin {
        qint64 lowHertz;
        qint64 widthHertz;
        double level;
    };

    // Takes the levels of one sweep segment, its bins from `lowHertz` on, each `widthHertz`
    // wide; of a segment swept again, the highest level of each bin is kept.
    void TakeSweep(qint64 lowHertz, qint64 widthHertz, const std::vector<double>& levels);
    // The same for one bin.
    void Take(qint64 lowHertz, qint64 widthHertz, double level) {
        TakeSweep(lowHertz, widthHertz, {level});
    }
    // The bins by frequency.
    const std::vector<Bin>& Bins() const;
    bool IsEmpty() const { return m_segments.empty(); }

    // The level most bins stay at or below when nothing transmits: the median of the bins.
    double NoiseFloor() const;
    // The threshold a scan is read at until the user chooses: its noise floor and 10 dB.
    double DefaultThreshold() const { return NoiseFloor() + 10.0; }

    // The highest bin above `threshold` that overlaps [hertz - halfWidth, hertz + halfWidth),
    // or nothing: the channel is free in the scan.
    std::optional<Bin> OccupiedAt(qint64 hertz, qint64 halfWidth, double threshold) const;
    // "occupied in the scan: -62 dBm at 462.6120 MHz"
    static QString Told(const Bin& bin);
    // A level as the program writes it: "−90.0 dBm", a true minus sign.
    static QString Level(double level, int decimals);

private:
    // A sweep segment as every sweep gives it: where it starts, its bins' width, and the highest
    // level of each of its bins. A capture of a day repeats the same few segments: what is
    // kept grows with the spectrum scanned, not with the file.
    struct Segment {
        qint64 lowHertz;
        qint64 widthHertz;
        std::vector<double> highest;
    };
    std::vector<Segment> m_segments;
    QHash<QString, std::size_t> m_segmentOf; // by its start, width and bins
    mutable std::vector<Bin> m_bins;         // made from the segments when asked
    mutable qint64 m_widestBin = 0;          // of m_bins
    mutable bool m_binsMade = true;
};
