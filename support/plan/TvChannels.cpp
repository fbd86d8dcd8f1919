#include "plan/TvChannels.h"

#include <QList>

namespace TvChannels {

namespace {

constexpr qint64 kMegahertz = 1'000'000;

// A run of channels on one raster: numbers `first` to `last`, the first from `lowMegahertz`
// up, each `widthMegahertz` wide.
struct Run {
    int first;
    int last;
    qint64 lowMegahertz;
    qint64 widthMegahertz;
};

// United States, 47 CFR 73.603(a): channels 2-4 from 54 MHz, 5-6 from 76 MHz, 7-13 from
// 174 MHz and 14-36 from 470 MHz, 6 MHz each (37 is radio astronomy's; 38-51 went to mobile
// service in the 600 MHz repacking). Canada numbers its channels on the same North American
// raster.
const QList<Run> kNorthAmerica = {{2, 4, 54, 6}, {5, 6, 76, 6}, {7, 13, 174, 6}, {14, 36, 470, 6}};
// Europe (the GE06 agreement's plan): Band III channels E5-E12 from 174 MHz, 7 MHz each, and
// Bands IV and V channels 21-69 from 470 MHz, 8 MHz each. The United Kingdom uses UHF only.
const QList<Run> kEurope = {{5, 12, 174, 7}, {21, 69, 470, 8}};
const QList<Run> kUnitedKingdom = {{21, 69, 470, 8}};
// Australia (ACMA's television channel plan): VHF 6-9 from 174 MHz and 10-12 from 209 MHz
// (channel 9A, 202-209 MHz, between them), UHF 28-51 from 526 MHz, 7 MHz each.
const QList<Run> kAustralia = {{6, 9, 174, 7}, {10, 12, 209, 7}, {28, 51, 526, 7}};
// New Zealand (ZL1VFO's table of New Zealand's TV channels, qsl.net/zl1vfo/tvchannels.htm): VHF
// 4-11 from 174 MHz, 7 MHz each (System B), and UHF 25-62 from 502 MHz, 8 MHz each (System G).
const QList<Run> kNewZealand = {{4, 11, 174, 7}, {25, 62, 502, 8}};

const QList<Run>& RunsOf(Services::Region region) {
    using Services::Region;
    static const QList<Run> none;
    switch (region) {
    case Region::UnitedStates:
    case Region::Canada:
        return kNorthAmerica;
    case Region::Europe:
        return kEurope;
    case Region::UnitedKingdom:
        return kUnitedKingdom;
    case Region::Australia:
        return kAustralia;
    case Region::NewZealand:
        return kNewZealand;
    case Region::International:
        break;
    }
    return none;
}

} // namespace

std::optional<Channel> Of(Services::Region region, const QString& number) {
    const QString given = number.trimmed().toUpper();
    if (region == Services::Region::Australia && given == QLatin1String("9A"))
        return Channel{202 * kMegahertz, 209 * kMegahertz};
    bool isNumber = false;
    const int channel = given.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    for (const Run& run : RunsOf(region))
        if (channel >= run.first && channel <= run.last) {
            const qint64 low = (run.lowMegahertz + (channel - run.first) * run.widthMegahertz);
            return Channel{low * kMegahertz, (low + run.widthMegahertz) * kMegahertz};
        }
    return std::nullopt;
}

QString Numbers(Services::Region region) {
    QStringList runs;
    for (const Run& run : RunsOf(region))
        runs << QStringLiteral("%1 to %2").arg(run.first).arg(run.last);
    if (region == Services::Region::Australia)
        runs.insert(1, QStringLiteral("9A"));
    return runs.join(QStringLiteral(", "));
}

} // namespace TvChannels
