#pragma once

// A spectrum scan of the site: the highest level each bin of the spectrum reached while it was
// scanned (rtl_power's and hackrf_sweep's sweeps, repeated over hours), and where it is above a
// threshold, the spectrum is occupied: a channel of the plan there is marked, as another
// transmitter is on the air.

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

    // Takes a bin's level of one sweep; the highest of all sweeps is kept.
    void Take(qint64 lowHertz, qint64 widthHertz, double level);
    // The bins by frequency, once everything is taken.
    const std::vector<Bin>& Bins() const;
    bool IsEmpty() const { return m_bins.empty() && m_taken.empty(); }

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
    void Sort() const;
    mutable std::vector<Bin> m_bins;  // sorted, each bin once
    mutable std::vector<Bin> m_taken; // not yet merged into m_bins
};
