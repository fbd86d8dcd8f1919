#pragma once

// The amateur bands within the plan's range, as a list of repeaters is sorted by them: the
// widest the ITU Radio Regulations allocate to the amateur service in any region (Article 5,
// the Table of Frequency Allocations: 144-148 MHz, 146-148 in Regions 2 and 3; 220-225 MHz in
// Region 2, 219-220 as the US adds it; 420-450 MHz in Region 2, 430-440 elsewhere).

#include <QString>

namespace AmateurBands {

// "2 m band (144–148 MHz)", or empty outside the amateur bands.
QString BandOf(qint64 hertz);

} // namespace AmateurBands
