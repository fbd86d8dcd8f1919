// The services, each from its regulation: their channels as the regulation lists them, and how
// a radio may use each. What a frequency is read as, by whom, is Services.cpp's.

#include "plan/ServiceTables.h"

#include <QCoreApplication>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Services {

namespace {

// The sources, each looked up in its own text:
// - NOAA Weather Radio: National Weather Service, seven frequencies 162.400-162.550 MHz,
//   receive only; the WX numbers are the ones receivers commonly give them.
// - AIS: ITU Radio Regulations Appendix 18, AIS 1 161.975 MHz and AIS 2 162.025 MHz, the
//   ships' automatic identification data: receive only for a voice radio.
// - FRS: 47 CFR 95.563, channels 1-22 (12.5 kHz bandwidth).
// - GMRS: 47 CFR 95.1763: the 462 MHz main and interstitial channels (the same 22 as FRS), the
//   467 MHz interstitial channels 8-14 (0.5 W, 12.5 kHz, 95.1767 and 95.1773), and the 467 MHz
//   main channels 15R-22R (467.5500-467.7250 MHz), which "may be used only to transmit
//   communications through a repeater station": repeater inputs, 5 MHz above their outputs.
// - MURS: 47 CFR 95.2763, 151.820, 151.880, 151.940, 154.570 and 154.600 MHz; 47 CFR 95.2773,
//   11.25 kHz on the first three, 20 kHz on the others.
// - Business itinerant: 47 CFR 90.35, the Industrial/Business Pool's itinerant "dot" and "star"
//   frequencies (licence needed; narrowband since 47 CFR 90.209): Red Dot 151.625, Purple Dot
//   151.955, Brown Dot 464.500, Yellow Dot 464.550, J Dot 467.7625, K Dot 467.8125, Silver
//   Star 467.850, Gold Star 467.875, Red Star 467.900, Blue Star 467.925 MHz. (Blue Dot and
//   Green Dot are MURS 4 and 5 since 2002.)
// - PMR446: ECC Decision (15)05, 16 analogue channels from 446.00625 MHz, 12.5 kHz apart; DMR
//   uses the same 16 frequencies. dPMR446: the same decision's 32 digital 6.25 kHz channels
//   from 446.003125 MHz, as BNetzA Vfg. 42/2016 listed them (Vfg. 46/2020, which revoked it,
//   gives the band 446.0-446.2 MHz alone). Their centres, like Freenet's digital ones, are odd
//   multiples of 3.125 kHz: 6.25 kHz apart, yet on no 6.25 kHz step of a radio's tuning.
//   India shares PMR446's band: its Department of Telecommunications lets "Personal Mobile
//   Radio (PMR) devices" work "without any license in the frequency band 446.0-446.2 MHz with a
//   maximum transmit power of 500 mW" (DoT circular on licence-exempt PMR radios, WPC Wing).
// - LPD433: ERC Recommendation 70-03, Annex 1, gives the band 433.050-434.790 MHz and no
//   channels; the 69-channel plan (433.075-434.775 MHz, 25 kHz apart, analogue FM) is the one
//   LPD radios use, as the encyclopaedia article "LPD433" documents it. Voice there is a
//   national allowance, not a European one: ECC/DEC/(04)02 harmonises the band for
//   non-specific short range devices "excluding audio and voice applications".
// - KDR 444 (Sweden's SRBR 444): PTS, PTSFS 2012:3, eight channels 444.600-444.975 MHz, FM
//   with a 16 kHz bandwidth. PTSFS 2012:3 was revoked on 1 October 2013 by PTSFS 2013:4, and
//   PTS's exemption regulations have been issued anew since (PTSFS 2014:5, ..., 2018:3, itself
//   revoked); the issue in force was not at hand to check the channels against.
// - Freenet: Bundesnetzagentur, Allgemeinzuteilung Vfg. 45/2025 (before it Vfg. 60/2019): six
//   12.5 kHz channels 149.0250-149.1125 MHz, analogue or digital, and twelve 6.25 kHz
//   channels 149.021875-149.115625 MHz, digital only.
// - Marine VHF: ITU Radio Regulations Appendix 18 (ITU-R M.1084), channels 01-28 and 60-88
//   (ship stations 156.025-157.425 MHz, 25 kHz channels). Channels 01-05, 07, 18-28, 60-66 and
//   78-86 are pairs: the coast station transmits 4.6 MHz above the ship. Channel 70 carries
//   digital selective calling only. 47 CFR 80.373(f): in US waters the ship frequencies of
//   01, 05, 07, 18, 19, 20, 22, 63, 65, 66, 78, 79 and 80 are simplex channels of their own,
//   the "A" channels (22A, the Coast Guard's, is 157.100 MHz simplex).
// - UHF CB (Australia): ACMA, Radiocommunications (Citizen Band Radio Stations) Class Licence
//   2025 (in force from 1 October 2025, in place of the Class Licence 2015, "with minor
//   changes" as ACMA's consultation put it; Schedule 1), 80 channels: 1-40 from 476.425 MHz and
//   41-80 from 476.4375 MHz, 25 kHz apart within each. 1-8 and 41-48 are repeater outputs whose
//   inputs are 31-38 and 71-78 (750 kHz higher); 5 and 35 are for emergencies only; 22 and 23 carry
//   data only, no speech, and keep their wide channels; 61-63 are reserved, not for use.
// - FRS/GMRS (Canada): ISED, SP 462/467 MHz Issue 2 (August 2016): the 22 FRS/GMRS
//   frequencies licence-exempt; Issue 2 removed "the channels in the 467 MHz range which were
//   reserved for possible future use as repeater input channels for GMRS": no repeaters. The
//   technical rules for the radios are ISED RSS-210 Issue 10, Annex E.
// - PRS (New Zealand): General User Radio Licence for Citizen Band and Personal Radio Services
//   (Ministry of Economic Development, 2011): the band "476.4 MHz to 477.4 MHz" as the
//   Ministry's notice of it summarises it, 12.5 kHz equipment beside the older 25 kHz; "PRS
//   operators must not use the repeated input frequency except for the purpose of operating
//   through the repeater". Channel 80 (477.4125 MHz) lies past that rounded edge but inside
//   the licence's own frequencies, 476.400-477.425 MHz as the general licence gives them (the
//   CB associations reproduce it), and AS/NZS 4365, which equipment approved in New Zealand
//   meets, covers 476.425-477.4125 MHz (Tait's TM9400 specifications): 80 stays. The channels
//   are numbered as Australia's 80; Australia's restrictions on them (no voice on 22 and 23,
//   none on 61-63, 5 and 35 for emergencies) are kept, the stricter reading, as the licence's
//   own channel table was not at hand.
// - Public band (China): Ministry of Information Industry notice Xin Bu Wu [2001] 869 (public
//   walkie-talkies, 23 October 2001): 20 channels 409.7500-409.9875 MHz, 12.5 kHz apart, at
//   most 0.5 W, licence-free. The State Radio Office's notice Guo Wu Ban [2025] 1 (150 MHz and
//   400 MHz walkie-talkies) adds "shared walkie-talkies" on 406.2125-407.7 MHz: digital (4FSK)
//   only, up to 5 W, each radio with a station licence (free, no examination), and from
//   1 March 2026 no type approval for radios outside the notice. It is no licence-free service,
//   and analogue radios cannot use it, so it is not listed. Whether the notice ends the 409 MHz
//   band: its own text was not at hand; the reports of it found (a 2025 review of the first
//   such radio, a 2026 note on the fee notice Cai Shui [2026] 35) call the 409 MHz radios the
//   earlier kind without saying the band closed, so the band stays as the 2001 notice gives it.
// - US marine channels the public may not transmit on: simplex channels 03, 21, 23, 61, 64, 81,
//   82 and 83 (the US Government's "A" channels), as the makers' manuals reproduce the rule
//   of 47 CFR Part 80 ("Simplex channels 3, 21, 23, 61, 64, 81, 82, and 83 cannot be lawfully
//   used by the general public in US waters", Motorola MT 1500, appendix).
constexpr unsigned kUs = LocalTo(Region::UnitedStates);
constexpr unsigned kEurope = LocalTo(Region::Europe) | LocalTo(Region::UnitedKingdom);
const Service kNoaa{"NOAA WX", QT_TRANSLATE_NOOP("Services", "USA and Canada, receive only"),
                    "National Weather Service", kUs | LocalTo(Region::Canada)};
const Service kAis{"AIS", QT_TRANSLATE_NOOP("Services", "worldwide, receive only"),
                   "ITU Radio Regulations Appendix 18"};
const Service kFrs{"FRS", QT_TRANSLATE_NOOP("Services", "USA, licence-free"), "47 CFR 95.563", kUs};
const Service kGmrs{"GMRS", QT_TRANSLATE_NOOP("Services", "USA, licence needed"), "47 CFR 95.1763",
                    kUs};
const Service kFrsGmrsCanada{"FRS/GMRS",
                             QT_TRANSLATE_NOOP("Services", "Canada, licence-exempt, no repeaters"),
                             "ISED SP 462/467 MHz Issue 2", LocalTo(Region::Canada), true};
const Service kMurs{"MURS", QT_TRANSLATE_NOOP("Services", "USA, licence-free"), "47 CFR 95.2763",
                    kUs};
const Service kBusiness{"Business", QT_TRANSLATE_NOOP("Services", "USA, licence needed"),
                        "47 CFR 90.35, itinerant", kUs};
const Service kPmr446{"PMR446", QT_TRANSLATE_NOOP("Services", "Europe and India, licence-free"),
                      "ECC Decision (15)05", kEurope};
const Service kDpmr446{"dPMR446", QT_TRANSLATE_NOOP("Services", "Europe, licence-free, digital"),
                       "ECC Decision (15)05", kEurope};
const Service kLpd433{
    "LPD433",
    QT_TRANSLATE_NOOP("Services", "Europe, licence-free where national rules allow voice"),
    "ERC Recommendation 70-03", kEurope};
const Service kKdr444{"KDR 444", QT_TRANSLATE_NOOP("Services", "Sweden, licence-free"),
                      "PTSFS 2012:3", kEurope};
const Service kFreenet{"Freenet", QT_TRANSLATE_NOOP("Services", "Germany, licence-free"),
                       "BNetzA Vfg. 45/2025", kEurope};
const Service kFreenetDigital{"Freenet digital",
                              QT_TRANSLATE_NOOP("Services", "Germany, licence-free, digital"),
                              "BNetzA Vfg. 45/2025", kEurope};
// A region the preferences do not list: its services are read, and offered, as another
// region's, never as read alike everywhere.
constexpr unsigned kUnlisted = 1u << 31;
const Service kChinaPublic{"Public band", QT_TRANSLATE_NOOP("Services", "China, licence-free"),
                           "MII Xin Bu Wu [2001] 869", kUnlisted};
const Service kMarineUs{"Marine", QT_TRANSLATE_NOOP("Services", "USA"), "47 CFR 80.373", kUs};
const Service kMarineCanada{"Marine", QT_TRANSLATE_NOOP("Services", "Canada"),
                            "Canadian Coast Guard, Radio Aids to Marine Navigation",
                            LocalTo(Region::Canada)};
// The ITU's plan is the one of the regions without a marine plan of their own here; the US
// and Canada read its pairs' frequencies otherwise.
const Service kMarine{"Marine", QT_TRANSLATE_NOOP("Services", "international"),
                      "ITU Radio Regulations Appendix 18",
                      LocalTo(Region::International) | kEurope | LocalTo(Region::Australia) |
                          LocalTo(Region::NewZealand)};
const Service kUhfCb{"UHF CB", QT_TRANSLATE_NOOP("Services", "Australia, licence-free"),
                     "ACMA Citizen Band Radio Stations Class Licence 2025",
                     LocalTo(Region::Australia)};
const Service kPrs{"PRS", QT_TRANSLATE_NOOP("Services", "New Zealand, licence-free"),
                   "NZ General User Radio Licence for CB and PRS (2011)",
                   LocalTo(Region::NewZealand), true};

// The services, each once, in the order of their channels (one added later last, so that the
// Fill menu's keys stay).
const QList<const Service*> kAll = {
    &kNoaa,     &kAis,     &kFrs,    &kGmrs,   &kFrsGmrsCanada, &kMurs,           &kBusiness,
    &kPmr446,   &kDpmr446, &kLpd433, &kKdr444, &kFreenet,       &kFreenetDigital, &kChinaPublic,
    &kMarineUs, &kMarine,  &kUhfCb,  &kPrs,    &kMarineCanada};

// A memory name of a prefix and a number, with a space between where it fits: "PMR 3",
// "DPMR 9", "DPMR10".
QString NameOf(const QString& prefix, const QString& number) {
    if (prefix.endsWith(u' ') || prefix.size() + number.size() >= MemoryNameLength)
        return prefix + number;
    return prefix + u' ' + number;
}

Channel Simplex(const Service& service, const QString& number, qint64 hertz, int step, Mode mode,
                const QString& memoryName) {
    return {&service, number, hertz, Rule::Simplex, Pair::None, 0, step, mode, memoryName};
}

// Channels `count` in a row, `spacing` apart, numbered from `firstNumber`, named `prefix` and
// the number.
void AddRun(QList<Channel>& channels, const Service& service, int firstNumber, qint64 firstHertz,
            int count, qint64 spacing, int step, Mode mode, const QString& prefix) {
    for (int n = 0; n < count; ++n) {
        const QString number = QString::number(firstNumber + n);
        channels << Simplex(service, number, firstHertz + n * spacing, step, mode,
                            NameOf(prefix, number));
    }
}

// Channels numbered from 1 in the order given, of one rule.
void AddList(QList<Channel>& channels, const Service& service, std::initializer_list<qint64> hertz,
             int step, Mode mode, const QString& prefix, Rule rule = Rule::Simplex) {
    int number = 0;
    for (const qint64 frequency : hertz) {
        const QString text = QString::number(++number);
        Channel channel = Simplex(service, text, frequency, step, mode, NameOf(prefix, text));
        channel.rule = rule;
        channels << channel;
    }
}

// The largest of the usual steps that reaches a frequency.
int StepOf(qint64 hertz) {
    for (const int step : {25'000, 12'500, 6'250, 5'000, 2'500})
        if (hertz % step == 0)
            return step;
    return 2'500;
}

void AddGmrs(QList<Channel>& channels) {
    AddRun(channels, kGmrs, 1, 462'562'500, 7, 25'000, 12'500, Mode::FM, QStringLiteral("GMRS"));
    AddRun(channels, kGmrs, 8, 467'562'500, 7, 25'000, 12'500, Mode::NFM, QStringLiteral("GMRS"));
    AddRun(channels, kGmrs, 15, 462'550'000, 8, 25'000, 12'500, Mode::FM, QStringLiteral("GMRS"));
    for (int n = 0; n < 8; ++n) {
        const QString number = QString::number(15 + n) + u'R';
        const qint64 output = 462'550'000 + n * 25'000;
        channels.append({&kGmrs, number, output + 5'000'000, Rule::Simplex, Pair::Input, output,
                         12'500, Mode::FM, QStringLiteral("GMR") + number});
    }
}

void AddBusiness(QList<Channel>& channels) {
    const struct {
        const char* number;
        qint64 hertz;
        const char* memoryName;
    } itinerant[] = {
        {"Red Dot", 151'625'000, "REDDOT"},     {"Purple Dot", 151'955'000, "PURDOT"},
        {"Brown Dot", 464'500'000, "BRNDOT"},   {"Yellow Dot", 464'550'000, "YELDOT"},
        {"J Dot", 467'762'500, "J DOT"},        {"K Dot", 467'812'500, "K DOT"},
        {"Silver Star", 467'850'000, "SLVSTR"}, {"Gold Star", 467'875'000, "GLDSTR"},
        {"Red Star", 467'900'000, "REDSTR"},    {"Blue Star", 467'925'000, "BLUSTR"},
    };
    for (const auto& channel : itinerant)
        channels << Simplex(kBusiness, QString::fromLatin1(channel.number), channel.hertz,
                            StepOf(channel.hertz), Mode::NFM,
                            QString::fromLatin1(channel.memoryName));
}

void AddFreenet(QList<Channel>& channels) {
    AddList(channels, kFreenet,
            {149'025'000, 149'037'500, 149'050'000, 149'087'500, 149'100'000, 149'112'500}, 12'500,
            Mode::NFM, QStringLiteral("FRN"));
    AddList(channels, kFreenetDigital,
            {149'021'875, 149'028'125, 149'034'375, 149'040'625, 149'046'875, 149'053'125,
             149'084'375, 149'090'625, 149'096'875, 149'103'125, 149'109'375, 149'115'625},
            6'250, Mode::Digital, QStringLiteral("FRND"));
}

// A marine channel's number as the ITU writes it: "01", "16", "60".
QString MarineNumber(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// A marine duplex channel's coast station transmits this far above its ships.
constexpr qint64 kCoastAbove = 4'600'000;

qint64 ShipHertz(int number) {
    return number < 60 ? 156'000'000 + number * 50'000 : 156'025'000 + (number - 60) * 50'000;
}

// The ship side and the coast station's side, 4.6 MHz above, of a marine duplex channel.
void AddMarinePair(QList<Channel>& channels, const Service& service, int number) {
    const QString text = MarineNumber(number);
    const QString memoryName = QStringLiteral("MAR ") + text;
    const qint64 ship = ShipHertz(number);
    channels.append({&service, text, ship + kCoastAbove, Rule::Simplex, Pair::Output, ship, 25'000,
                     Mode::FM, memoryName});
    channels.append({&service, text, ship, Rule::Simplex, Pair::Input, ship + kCoastAbove, 25'000,
                     Mode::FM, memoryName});
}

// A simplex marine channel, named "MAR 16", "MAR01A" (or as given).
Channel MarineSimplex(const Service& service, const QString& number, qint64 hertz,
                      Rule rule = Rule::Simplex, QString memoryName = QString()) {
    if (memoryName.isEmpty())
        memoryName = QStringLiteral("MAR") + QString(number.size() > 2 ? "" : " ") + number;
    Channel channel = Simplex(service, number, hertz, 25'000, Mode::FM, memoryName);
    channel.rule = rule;
    return channel;
}

// US waters: 47 CFR 80.373(f) and the public correspondence pairs of 80.371(c). The coast
// frequencies of the international pairs that 80.373 does not give (160.650-161.575 MHz) are
// land mobile there (the railroads' channels): they are no marine channels in the US.
void AddMarineUs(QList<Channel>& channels) {
    // The "A" channels: the ship frequency of an international pair, used simplex.
    for (const int number : {1, 5, 7, 18, 19, 20, 22, 63, 65, 66, 78, 79, 80, 88})
        channels << MarineSimplex(kMarineUs, MarineNumber(number) + u'A', ShipHertz(number));
    for (const int number : {6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 67, 68, 69, 71, 72, 73, 74, 77})
        channels << MarineSimplex(kMarineUs, MarineNumber(number), ShipHertz(number));
    channels << MarineSimplex(kMarineUs, QStringLiteral("70"), ShipHertz(70), Rule::DataOnly);
    // Channel 15 is coast to ship only (environmental broadcasts): a ship receives it.
    channels << MarineSimplex(kMarineUs, QStringLiteral("15"), ShipHertz(15), Rule::ReceiveOnly,
                              QStringLiteral("MAR15"));
    // The US Government's simplex channels: a ship of the public receives them.
    for (const int number : {3, 21, 23, 61, 64, 81, 82, 83})
        channels << MarineSimplex(kMarineUs, MarineNumber(number) + u'A', ShipHertz(number),
                                  Rule::ReceiveOnly);
    // Public correspondence (the marine operator), duplex; 27 and 28 stay so in US waters.
    for (const int number : {24, 25, 26, 27, 28, 84, 85, 86})
        AddMarinePair(channels, kMarineUs, number);
}

// Canadian waters: the Canadian Coast Guard's working channels with its centres (22A, and 83A
// since the Pacific centres moved there) and its Continuous Marine Broadcasts (21B and 83B in
// English, 23B and 28B in French), as the Coast Guard's Radio Aids to Marine Navigation gives
// them; beside channel 16 and DSC's 70. Canada's other channels are not read from its own
// table here: they are read as another region's, and received only.
void AddMarineCanada(QList<Channel>& channels) {
    channels << MarineSimplex(kMarineCanada, QStringLiteral("16"), ShipHertz(16));
    channels << MarineSimplex(kMarineCanada, QStringLiteral("70"), ShipHertz(70), Rule::DataOnly);
    channels << MarineSimplex(kMarineCanada, QStringLiteral("22A"), ShipHertz(22));
    channels << MarineSimplex(kMarineCanada, QStringLiteral("83A"), ShipHertz(83));
    for (const int number : {21, 23, 28, 83})
        channels << MarineSimplex(kMarineCanada, MarineNumber(number) + u'B',
                                  ShipHertz(number) + kCoastAbove, Rule::ReceiveOnly);
}

// ITU Radio Regulations Appendix 18 as revised at WRC-15: channels 27 and 28 are no pairs
// since 1 January 2019 (notes z and zz): their ship frequencies are the simplex channels 1027
// and 1028, their coast frequencies 2027 and 2028 carry ASM data. 75 and 76 are kept to
// navigation-related messages at about 1 W beside channel 16: not for a voice radio to be
// given to transmit on.
void AddMarineInternational(QList<Channel>& channels) {
    const auto isPair = [](int number) {
        return (number >= 1 && number <= 5) || number == 7 || (number >= 18 && number <= 26) ||
               (number >= 60 && number <= 66) || (number >= 78 && number <= 86);
    };
    QList<int> numbers;
    for (int number = 1; number <= 28; ++number)
        numbers << number;
    for (int number = 60; number <= 88; ++number)
        numbers << number;
    std::sort(numbers.begin(), numbers.end(),
              [](int a, int b) { return ShipHertz(a) < ShipHertz(b); });
    for (const int number : numbers) {
        if (isPair(number)) {
            AddMarinePair(channels, kMarine, number);
        } else if (number == 27 || number == 28) {
            const QString simplex = QString::number(1000 + number);
            const QString data = QString::number(2000 + number);
            channels << MarineSimplex(kMarine, simplex, ShipHertz(number), Rule::Simplex,
                                      QStringLiteral("MR") + simplex);
            channels << MarineSimplex(kMarine, data, ShipHertz(number) + kCoastAbove,
                                      Rule::DataOnly, QStringLiteral("MR") + data);
        } else {
            const Rule rule = number == 70                   ? Rule::DataOnly
                              : number == 75 || number == 76 ? Rule::ReceiveOnly
                                                             : Rule::Simplex;
            channels << MarineSimplex(kMarine, MarineNumber(number), ShipHertz(number), rule);
        }
    }
}

void AddUhfCb(QList<Channel>& channels, const Service& service, const QString& prefix) {
    constexpr qint64 kInputAbove = 750'000;
    for (int number = 1; number <= 80; ++number) {
        const int inRow = (number - 1) % 40;
        const qint64 hertz = (number <= 40 ? 476'425'000 : 476'437'500) + inRow * 25'000;
        Channel channel = Simplex(service, QString::number(number), hertz, 12'500, Mode::NFM,
                                  NameOf(prefix, QString::number(number)));
        if (inRow < 8) {
            channel.pair = Pair::Output;
            channel.pairHertz = hertz + kInputAbove;
        } else if (inRow >= 30 && inRow < 38) {
            channel.pair = Pair::Input;
            channel.pairHertz = hertz - kInputAbove;
            channel.memoryName = NameOf(prefix, QString::number(number - 30));
        }
        if (number == 5 || number == 35)
            channel.rule = Rule::EmergencyOnly;
        if (number == 22 || number == 23) {
            channel.rule = Rule::DataOnly;
            channel.mode = Mode::FM;
        }
        if (number >= 61 && number <= 63)
            channel.rule = Rule::ReceiveOnly;
        channels << channel;
    }
}

QList<Channel> MakeChannels() {
    QList<Channel> channels;
    AddList(
        channels, kNoaa,
        {162'550'000, 162'400'000, 162'475'000, 162'425'000, 162'450'000, 162'500'000, 162'525'000},
        25'000, Mode::FM, QStringLiteral("WX"), Rule::ReceiveOnly);
    AddList(channels, kAis, {161'975'000, 162'025'000}, 25'000, Mode::Digital,
            QStringLiteral("AIS"), Rule::ReceiveOnly);
    AddRun(channels, kFrs, 1, 462'562'500, 7, 25'000, 12'500, Mode::NFM, QStringLiteral("FRS"));
    AddRun(channels, kFrs, 8, 467'562'500, 7, 25'000, 12'500, Mode::NFM, QStringLiteral("FRS"));
    AddRun(channels, kFrs, 15, 462'550'000, 8, 25'000, 12'500, Mode::NFM, QStringLiteral("FRS"));
    AddGmrs(channels);
    AddRun(channels, kFrsGmrsCanada, 1, 462'562'500, 7, 25'000, 12'500, Mode::NFM,
           QStringLiteral("FRS"));
    AddRun(channels, kFrsGmrsCanada, 8, 467'562'500, 7, 25'000, 12'500, Mode::NFM,
           QStringLiteral("FRS"));
    AddRun(channels, kFrsGmrsCanada, 15, 462'550'000, 8, 25'000, 12'500, Mode::NFM,
           QStringLiteral("FRS"));
    // MURS 1-3 are 11.25 kHz channels, 4 and 5 20 kHz ones.
    AddList(channels, kMurs, {151'820'000, 151'880'000, 151'940'000}, 5'000, Mode::NFM,
            QStringLiteral("MURS"));
    for (const auto& [number, hertz] : {std::pair{4, 154'570'000}, std::pair{5, 154'600'000}})
        channels << Simplex(kMurs, QString::number(number), hertz, 5'000, Mode::FM,
                            NameOf(QStringLiteral("MURS"), QString::number(number)));
    AddBusiness(channels);
    AddRun(channels, kPmr446, 1, 446'006'250, 16, 12'500, 6'250, Mode::NFM, QStringLiteral("PMR"));
    AddRun(channels, kDpmr446, 1, 446'003'125, 32, 6'250, 6'250, Mode::Digital,
           QStringLiteral("DPMR"));
    AddRun(channels, kLpd433, 1, 433'075'000, 69, 25'000, 25'000, Mode::FM, QStringLiteral("LPD"));
    AddList(channels, kKdr444,
            {444'600'000, 444'650'000, 444'800'000, 444'825'000, 444'850'000, 444'875'000,
             444'925'000, 444'975'000},
            25'000, Mode::FM, QStringLiteral("KDR"));
    AddFreenet(channels);
    AddRun(channels, kChinaPublic, 1, 409'750'000, 20, 12'500, 12'500, Mode::NFM,
           QStringLiteral("PUB"));
    AddMarineUs(channels);
    AddMarineCanada(channels);
    AddMarineInternational(channels);
    AddUhfCb(channels, kUhfCb, QStringLiteral("CB"));
    AddUhfCb(channels, kPrs, QStringLiteral("PRS"));
    return channels;
}

} // namespace

QString NameAndRegion(const Service& service) {
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(service.name),
                                         QCoreApplication::translate("Services", service.region));
}

const QList<const Service*>& All() {
    return kAll;
}

const QList<Channel>& Channels() {
    static const QList<Channel> channels = MakeChannels();
    return channels;
}

namespace Tables {

bool IsGmrs(const Service& service) {
    return &service == &kGmrs;
}

bool FillsInNumberOrder(const Service& service) {
    return &service == &kMarineUs || &service == &kMarineCanada;
}

} // namespace Tables

} // namespace Services
