#include "plan/Services.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace Services {

namespace {

// The sources, each looked up in its own text:
// - FRS: 47 CFR 95.563, channels 1-22 (12.5 kHz bandwidth).
// - GMRS: 47 CFR 95.1763, the 462 MHz main and interstitial channels (the same 22 as FRS) and
//   the 467 MHz main channels, the repeater inputs 15R-22R (467.5500-467.7250 MHz).
// - MURS: 47 CFR 95.2763, 151.820, 151.880, 151.940, 154.570 and 154.600 MHz; 47 CFR 95.2773,
//   11.25 kHz on the first three, 20 kHz on the others.
// - PMR446: ECC Decision (15)05, 16 analogue channels from 446.00625 MHz, 12.5 kHz apart.
// - LPD433: ERC Recommendation 70-03, Annex 1, 433.050-434.790 MHz: 69 channels from
//   433.075 MHz, 25 kHz apart.
// - Freenet: Bundesnetzagentur, Allgemeinzuteilung Vfg. 60/2019 and Vfg. 45/2025, six 12.5 kHz
//   analogue channels 149.0250-149.1125 MHz.
// - NOAA Weather Radio: National Weather Service, seven frequencies 162.400-162.550 MHz,
//   receive only; the WX numbers are the ones receivers commonly give them.
// - Marine VHF: ITU Radio Regulations Appendix 18 (ITU-R M.1084), the ship stations'
//   frequencies of channels 01-28 and 60-88 (156.025-157.425 MHz, 25 kHz channels); channel 70
//   carries digital selective calling only.
// - UHF CB (Australia): ACMA, Radiocommunications (Citizen Band Radio Stations) Class Licence,
//   80 channels: 1-40 from 476.425 MHz and 41-80 from 476.4375 MHz, 25 kHz apart within each;
//   channels 61-63 are reserved, not for use.
const Service kFrs{"FRS", "FRS", true};
const Service kGmrs{"GMRS", "GMRS", false};
const Service kMurs{"MURS", "MURS", false};
const Service kPmr446{"PMR446", "PMR", true};
const Service kLpd433{"LPD433", "LPD", true};
const Service kFreenet{"Freenet", "FRNET", true};
const Service kNoaa{"NOAA WX", "WX", false};
const Service kMarine{"Marine", "MAR", false};
const Service kUhfCb{"UHF CB", "CB", true};

// Channels `count` in a row, `spacing` apart, numbered from `firstNumber` (with `suffix`).
void AddRun(QList<Channel>& channels, const Service& service, int firstNumber, qint64 firstHertz,
            int count, qint64 spacing, int step, const char* suffix = "") {
    for (int n = 0; n < count; ++n)
        channels.append({&service, QString::number(firstNumber + n) + QString::fromLatin1(suffix),
                         firstHertz + n * spacing, true, step, service.narrow});
}

// Channels numbered from 1 in the order given.
void AddList(QList<Channel>& channels, const Service& service, std::initializer_list<qint64> hertz,
             int step, bool transmit = true) {
    int number = 0;
    for (const qint64 frequency : hertz)
        channels.append(
            {&service, QString::number(++number), frequency, transmit, step, service.narrow});
}

QList<Channel> MakeChannels() {
    QList<Channel> channels;
    for (const Service* service : {&kFrs, &kGmrs}) {
        AddRun(channels, *service, 1, 462'562'500, 7, 25'000, 12'500);
        AddRun(channels, *service, 8, 467'562'500, 7, 25'000, 12'500);
        AddRun(channels, *service, 15, 462'550'000, 8, 25'000, 12'500);
    }
    AddRun(channels, kGmrs, 15, 467'550'000, 8, 25'000, 12'500, "R");
    AddList(channels, kMurs, {151'820'000, 151'880'000, 151'940'000, 154'570'000, 154'600'000},
            5'000);
    AddRun(channels, kPmr446, 1, 446'006'250, 16, 12'500, 6'250);
    AddRun(channels, kLpd433, 1, 433'075'000, 69, 25'000, 25'000);
    AddList(channels, kFreenet,
            {149'025'000, 149'037'500, 149'050'000, 149'087'500, 149'100'000, 149'112'500}, 12'500);
    AddList(
        channels, kNoaa,
        {162'550'000, 162'400'000, 162'475'000, 162'425'000, 162'450'000, 162'500'000, 162'525'000},
        25'000, false);
    for (int number = 1; number <= 28; ++number)
        channels.append({&kMarine, QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')),
                         156'000'000 + number * 50'000, true, 25'000, false});
    for (int number = 60; number <= 88; ++number)
        channels.append({&kMarine, QString::number(number), 156'025'000 + (number - 60) * 50'000,
                         number != 70, 25'000, false});
    AddRun(channels, kUhfCb, 1, 476'425'000, 40, 25'000, 12'500);
    AddRun(channels, kUhfCb, 41, 476'437'500, 40, 25'000, 12'500);
    for (Channel& channel : channels) {
        // MURS 1-3 are 11.25 kHz channels, 4 and 5 20 kHz ones.
        if (channel.service == &kMurs && channel.number.toInt() <= 3)
            channel.narrow = true;
        if (channel.service == &kUhfCb && channel.number.toInt() >= 61 &&
            channel.number.toInt() <= 63)
            channel.transmit = false;
    }
    return channels;
}

QString Megahertz(qint64 hertz) {
    // At least four decimals, as entries have them, and as many more as the value needs.
    QString text = QString::number(hertz / 1'000'000) + u'.' +
                   QStringLiteral("%1").arg(hertz % 1'000'000, 6, 10, QLatin1Char('0'));
    while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 5)
        text.chop(1);
    return text;
}

} // namespace

const QList<Channel>& Channels() {
    static const QList<Channel> channels = MakeChannels();
    return channels;
}

qint64 HertzOf(long double megahertz) {
    return std::llround(megahertz * 1'000'000.0L);
}

QList<Channel> At(qint64 hertz) {
    QList<Channel> found;
    for (const Channel& channel : Channels())
        if (std::llabs(channel.hertz - hertz) <= MatchHertz)
            found << channel;
    return found;
}

namespace {

// "FRS/GMRS 1", or each service with its number where the numbers differ.
QString Names(const QList<Channel>& channels) {
    QStringList names;
    bool sameNumber = true;
    for (const Channel& channel : channels) {
        names << QString::fromLatin1(channel.service->name);
        sameNumber = sameNumber && channel.number == channels.first().number;
    }
    if (sameNumber)
        return names.join(u'/') + u' ' + channels.first().number;
    QStringList each;
    for (const Channel& channel : channels)
        each << QString::fromLatin1(channel.service->name) + u' ' + channel.number;
    return each.join(u'/');
}

} // namespace

QString Label(const QList<Channel>& channels) {
    if (channels.isEmpty())
        return QString();
    QString label = Names(channels);
    if (!channels.first().transmit)
        label += QStringLiteral(" (receive only)");
    return label;
}

QString MemoryName(const QList<Channel>& channels) {
    if (channels.isEmpty())
        return QString();
    const Channel& first = channels.first();
    return (QString::fromLatin1(first.service->exportName) + u' ' + first.number).left(8);
}

std::optional<QString> OffChannel(qint64 hertz) {
    const Channel* nearest = nullptr;
    for (const Channel& channel : Channels())
        if (!nearest || std::llabs(channel.hertz - hertz) < std::llabs(nearest->hertz - hertz))
            nearest = &channel;
    const qint64 off = nearest ? hertz - nearest->hertz : 0;
    if (!nearest || std::llabs(off) <= MatchHertz || 2 * std::llabs(off) >= nearest->stepHertz)
        return std::nullopt;
    const qint64 tenths = (std::llabs(off) + 50) / 100; // of a kHz
    return QStringLiteral("%1.%2 kHz %3 %4, %5 MHz")
        .arg(tenths / 10)
        .arg(tenths % 10)
        .arg(off > 0 ? QStringLiteral("above") : QStringLiteral("below"), Names(At(nearest->hertz)),
             Megahertz(nearest->hertz));
}

} // namespace Services
