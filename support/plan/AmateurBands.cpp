#include "plan/AmateurBands.h"

namespace AmateurBands {

namespace {

struct Band {
    const char* name;
    qint64 lowHertz;
    qint64 highHertz;
};

constexpr Band kBands[] = {
    {"2 m band (144\u2013148 MHz)", 144'000'000, 148'000'000},
    {"1.25 m band (219\u2013225 MHz)", 219'000'000, 225'000'000},
    {"70 cm band (420\u2013450 MHz)", 420'000'000, 450'000'000},
};

} // namespace

QString BandOf(qint64 hertz) {
    for (const Band& band : kBands)
        if (hertz >= band.lowHertz && hertz <= band.highHertz)
            return QString::fromUtf8(band.name);
    return QString();
}

} // namespace AmateurBands
