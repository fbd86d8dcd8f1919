// Speed and memory of the program's main paths, each next to a baseline measured in the same
// run (start-up is measured in a real X server instead, by run_startup.sh):
//   reading       ReadFreq of 1,000 / 100,000 / 1,000,000 lines       vs  a std::getline loop
//   opening       the window's Open of as many lines, to the table shown  vs  the same loop
//   importing     CHIRP CSV import of as many rows                     vs  a std::getline loop;
//                 and to the preview shown, one frequency or 27 in turn  vs  the import alone
//                 RT Systems CSV import of as many rows               vs  the CHIRP import
//   log           Log of 1,000 / 10,000 / 100,000 lines (time per line should stay flat)
//   entry check   an entry of 1 KB / 32 KB / 1 MB of commas (time per character should stay flat)
//   quote join    a CHIRP CSV whose quote never closes, before 10,000 / 100,000 / 1,000,000
//                 empty lines (time per line should stay flat)
//   reference     SaveFreq of a full table, Pack of 27 invalid entries
//   intermod      the full check of 27 channels      vs  the products' sums alone, in a loop;
//                 80 UHF CB channels ranked against a plan of 26  vs  80 such loops
// With --memory-mb=N it instead reports the peak resident memory of reading an N MB list file
// above the idle window, and of importing an N MB CHIRP CSV file after it.

#include "PeakMemory.h"
#include "ScriptedPrompts.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/rtsystems/RtSystemsCsv.h"
#include "grid/ChannelTableModel.h"
#include "plan/ChannelTable.h"
#include "plan/Intermod.h"
#include "plan/PlanChecker.h"
#include "plan/Services.h"
#include "plan/Site.h"
#include "platform/Errors.h"
#include "window/uChProg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace {

using TestSupport::PeakResidentKiB;

QTemporaryDir& Scratch() {
    static QTemporaryDir dir;
    return dir;
}

const char* const kLines[] = {"L1:462.5625,A", "M4:467.7125,A", "H9:464.5500,a", "; a comment",
                              "L10:462.1250,A"};

// A list file of `lines` lines, made once per size.
QString ListFile(qint64 lines) {
    const QString path = Scratch().filePath(QStringLiteral("list-%1.cfg").arg(lines));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        for (qint64 i = 0; i < lines; ++i)
            out << kLines[i % 5] << "\r\n";
    }
    return path;
}

void ShowAndSettle(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
}

void BM_ReadFreq(benchmark::State& state) {
    const QString path = ListFile(state.range(0));
    ChannelTable table;
    for (auto _ : state) {
        FreqList::ReadResult read;
        FreqList::Read(path, read);
        table.Apply(read.channels, ChannelTable::Others::Kept);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadFreq)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// What the user waits for: the window's Open, from the path the dialog gives to the table
// shown again (the read, the history step, the model, the log and the repaint).
void BM_OpenInWindow(benchmark::State& state) {
    const QString path = ListFile(state.range(0));
    TestSupport::ScriptedPrompts prompts;
    prompts.answer = path;
    TfQuarn_UHF_Radio window;
    window.SetPrompts(&prompts);
    ShowAndSettle(window);
    for (auto _ : state) {
        window.Document().Open();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenInWindow)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The line ends a CSV may have: LF, CR LF, and the CR alone of old Mac files.
struct LineEnd {
    const char* name;
    const char* bytes;
};
constexpr LineEnd kLineEnds[] = {{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}};

// A CHIRP CSV file of `rows` memories, as the program exports them (CR LF unless told), made
// once per size, line end and kind: every row on 462.5625 MHz, or 27 frequencies in turn.
QString ChirpFile(qint64 rows, const LineEnd& lineEnd = kLineEnds[1],
                  bool frequenciesInTurn = false) {
    const QString path = Scratch().filePath(QStringLiteral("chirp-%1-%2%3.csv")
                                                .arg(rows)
                                                .arg(QLatin1String(lineEnd.name))
                                                .arg(frequenciesInTurn ? "-27" : ""));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
               "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
               "RPT2CALL,DVCODE"
            << lineEnd.bytes;
        for (qint64 row = 0; row < rows; ++row) {
            const qint64 hertz = 462'562'500 + (frequenciesInTurn ? (row % 27) * 25'000 : 0);
            char frequency[32];
            std::snprintf(frequency, sizeof frequency, "%lld.%06lld", hertz / 1'000'000,
                          hertz % 1'000'000);
            out << row << ",L1," << frequency
                << ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,," << lineEnd.bytes;
        }
    }
    return path;
}

void GetlineLoop(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t characters = 0;
        while (std::getline(in, line))
            characters += line.size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GetlineLoop(benchmark::State& state) {
    GetlineLoop(state, ListFile(state.range(0)).toStdString());
}
BENCHMARK(BM_GetlineLoop)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ImportChirp(benchmark::State& state) {
    const QString path = ChirpFile(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ChirpCsv::Read(path, {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportChirp)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// What the user waits for: from the chosen CSV to the preview the window shows (the read, the
// rows offered and the log's report; the scripted preview is cancelled, so nothing changes),
// every row on one frequency (argument 2: 0) or 27 frequencies in turn (1).
void BM_ImportChirpToPreview(benchmark::State& state) {
    const QString path = ChirpFile(state.range(0), kLineEnds[1], state.range(1) != 0);
    TestSupport::ScriptedPrompts prompts;
    prompts.choose = [](const RowsToTake&) { return std::optional<QList<int>>(); };
    TfQuarn_UHF_Radio window;
    window.SetPrompts(&prompts);
    ShowAndSettle(window);
    for (auto _ : state) {
        window.Document().ImportCsv(path);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportChirpToPreview)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// The import by line end (the second argument indexes kLineEnds): each should take about as
// long as the others.
void BM_ImportChirpLineEnds(benchmark::State& state) {
    const LineEnd& lineEnd = kLineEnds[state.range(1)];
    const QString path = ChirpFile(state.range(0), lineEnd);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChirpCsv::Read(path, {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(lineEnd.name);
}
BENCHMARK(BM_ImportChirpLineEnds)
    ->ArgsProduct({{100000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// An RT Systems CSV of `rows` channels as the program exports them, made once per size: every
// row on 462.5625 MHz, as the CHIRP file of as many rows.
QString RtSystemsFile(qint64 rows) {
    const QString path = Scratch().filePath(QStringLiteral("rt-%1.csv").arg(rows));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << "Channel Number,Receive Frequency,Transmit Frequency,Offset Frequency,Offset "
               "Direction,Operating Mode,Name,Tone Mode,CTCSS,DCS,Skip,Step,Mask,Comment,Half "
               "Dev\r\n";
        for (qint64 row = 0; row < rows; ++row)
            out << row + 1
                << ",462.56250,462.56250,,Simplex,FM,L1,Tone,88.5 Hz,023,Off,5 kHz,Off,,Off\r\n";
    }
    return path;
}

void BM_ImportRtSystems(benchmark::State& state) {
    const QString path = RtSystemsFile(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RtSystemsCsv::Read(path, {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportRtSystems)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_GetlineLoopChirp(benchmark::State& state) {
    GetlineLoop(state, ChirpFile(state.range(0)).toStdString());
}
BENCHMARK(BM_GetlineLoopChirp)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Log(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TfQuarn_UHF_Radio>();
        state.ResumeTiming();
        for (int64_t i = 0; i < state.range(0); ++i)
            window->Log(QStringLiteral("Reading configuration from /home/user/.config/x"));
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Log)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveFreqFullTable(benchmark::State& state) {
    ChannelTable table;
    for (int row = 1; row <= 27; ++row)
        table.SetEntry(row, QStringLiteral("46%1.5625").arg(row % 10));
    const QString path = Scratch().filePath(QStringLiteral("saved.cfg"));
    for (auto _ : state)
        FreqList::Write(path, table.Entries());
}
BENCHMARK(BM_SaveFreqFullTable)->Unit(benchmark::kMicrosecond);

void BM_PackAllInvalid(benchmark::State& state) {
    ChannelTable table;
    for (auto _ : state) {
        state.PauseTiming();
        for (int row = 1; row <= 27; ++row)
            table.SetEntry(row, QStringLiteral("abc"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.Pack());
    }
}
BENCHMARK(BM_PackAllInvalid)->Unit(benchmark::kMicrosecond);

// Intermodulation: 27 channels of UHF CB (12.5 kHz apart, so that products land on channels),
// the check that follows every change; and "Suggest a Clean Frequency" ranking the 80 UHF CB
// channels for the 27th. The baseline is the least any check does: the sums of every product
// of 27 carriers, in plain loops.
QList<Services::Channel> UhfCb() {
    QList<Services::Channel> channels;
    for (const Services::Channel& channel : Services::Channels())
        if (qstrcmp(channel.service->name, "UHF CB") == 0)
            channels << channel;
    return channels;
}

QStringList UhfCbPlan(int count) {
    QStringList entries;
    const QList<Services::Channel> channels = UhfCb();
    for (int at = 0; at < count; ++at)
        entries << QString::number(channels.at(at * 2 % channels.size()).hertz / 1e6, 'f', 4);
    while (entries.size() < 27)
        entries << QString();
    return entries;
}

qint64 ProductSums(const QList<qint64>& hertz) {
    qint64 sum = 0;
    for (const qint64 a : hertz)
        for (const qint64 b : hertz) {
            if (a == b)
                continue;
            sum += 2 * a - b + 3 * a - 2 * b;
            for (const qint64 c : hertz)
                if (c != a && c != b && a < b)
                    sum += a + b - c;
        }
    return sum;
}

QList<qint64> HertzOf(const QStringList& entries) {
    QList<qint64> hertz;
    for (const QString& entry : entries)
        if (!entry.isEmpty())
            hertz << qRound64(entry.toDouble() * 1e6);
    return hertz;
}

void BM_IntermodCheck(benchmark::State& state) {
    const QStringList plan = UhfCbPlan(27);
    for (auto _ : state)
        benchmark::DoNotOptimize(Intermod::CheckPlan(plan, {}, {}));
}
BENCHMARK(BM_IntermodCheck)->Unit(benchmark::kMicrosecond);

// A keystroke in the grid on the densest plan: 27 FM channels 2.5 kHz apart, the marks on and
// strict. Each hit's text was made on every change, and a keystroke took 130 ms and more; the
// tip's few texts alone are made now.
void BM_KeystrokeOnADensePlan(benchmark::State& state) {
    ChannelTable table;
    QStringList entries;
    for (int channel = 0; channel < 27; ++channel)
        entries << QString::number(146.0 + channel * 0.0025, 'f', 4);
    table.SetEntries(entries);
    PlanChecker checker(table);
    checker.SetIntermodCheck(true, Intermod::Margin::Strict);
    ChannelTableModel model(table, checker);
    bool other = false;
    for (auto _ : state)
        table.SetEntry(1,
                       (other = !other) ? QStringLiteral("146.0001") : QStringLiteral("146.0000"));
}
BENCHMARK(BM_KeystrokeOnADensePlan)->Unit(benchmark::kMillisecond);

void BM_IntermodProductSums(benchmark::State& state) {
    const QList<qint64> hertz = HertzOf(UhfCbPlan(27));
    for (auto _ : state)
        benchmark::DoNotOptimize(ProductSums(hertz));
}
BENCHMARK(BM_IntermodProductSums)->Unit(benchmark::kMicrosecond);

// A site of `count` carriers, each a channel the check also hears, on the 12.5 kHz raster of
// a band `megahertz` wide from 450 MHz, drawn with a fixed seed, none twice.
struct Carriers {
    QList<Intermod::Transmitter> transmitters;
    QList<Intermod::Receiver> receivers;
};
Carriers SiteOf(int count, int megahertz) {
    std::mt19937 random(20270104);
    const qint64 places = qint64(megahertz) * 80;
    QSet<qint64> taken;
    Carriers site;
    while (site.transmitters.size() < count) {
        const qint64 hertz = 450'000'000 + 12'500 * qint64(random() % std::uint64_t(places));
        if (taken.contains(hertz))
            continue;
        taken.insert(hertz);
        const int channel = int(site.transmitters.size()) + 1;
        site.transmitters.append({channel, hertz});
        site.receivers.append({channel, hertz, 12'500});
    }
    return site;
}

// The baseline: the same products in plain loops over the sorted frequencies, each counted
// where it lands within a receiver's width (no exclusions, nothing kept).
qint64 PlainCount(const Carriers& site, bool everyOrder) {
    std::vector<qint64> sent;
    for (const Intermod::Transmitter& each : site.transmitters)
        sent.push_back(each.hertz);
    std::sort(sent.begin(), sent.end());
    std::vector<qint64> heard;
    for (const Intermod::Receiver& each : site.receivers)
        heard.push_back(each.hertz);
    std::sort(heard.begin(), heard.end());
    const auto lands = [&heard](qint64 hertz) {
        const auto at = std::lower_bound(heard.begin(), heard.end(), hertz - 12'500);
        return at != heard.end() && *at <= hertz + 12'500 ? 1 : 0;
    };
    qint64 count = 0;
    const std::size_t n = sent.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) {
            if (a == b)
                continue;
            count += lands(2 * sent[a] - sent[b]);
            if (!everyOrder)
                continue;
            count += lands(3 * sent[a] - 2 * sent[b]);
            if (b < a)
                continue;
            for (std::size_t c = 0; c < n; ++c)
                if (c != a && c != b)
                    count += lands(sent[a] + sent[b] - sent[c]);
        }
    return count;
}

// 1,000 transmitters in 20 MHz, every order, the worst 500 of each receiver kept; and 10,000
// carriers in 200 MHz, the two-tone third order.
void BM_SiteCheck(benchmark::State& state) {
    const bool everyOrder = state.range(0) <= 1000;
    const Carriers site = SiteOf(int(state.range(0)), everyOrder ? 20 : 200);
    for (auto _ : state)
        benchmark::DoNotOptimize(Intermod::Check(
            site.transmitters, site.receivers, Intermod::Margin::Normal, Intermod::kKeptHits,
            everyOrder ? Intermod::Orders::All : Intermod::Orders::TwoToneThird));
}
BENCHMARK(BM_SiteCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SitePlainCount(benchmark::State& state) {
    const bool everyOrder = state.range(0) <= 1000;
    const Carriers site = SiteOf(int(state.range(0)), everyOrder ? 20 : 200);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainCount(site, everyOrder));
}
BENCHMARK(BM_SitePlainCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A keystroke in the grid beside a site of 500 other carriers, the marks on.
void BM_KeystrokeBesideASite(benchmark::State& state) {
    ChannelTable table;
    table.SetEntries({QStringLiteral("462.5625"), QStringLiteral("462.5875")});
    const Carriers site = SiteOf(500, 20);
    Site kept;
    kept.groups.append({QStringLiteral("Festival"), {}});
    for (const Intermod::Transmitter& each : site.transmitters)
        kept.groups.first().carriers.append({each.hertz, QString()});
    table.SetPlanSite(kept);
    PlanChecker checker(table);
    checker.SetIntermodCheck(true, Intermod::Margin::Normal);
    ChannelTableModel model(table, checker);
    bool other = false;
    for (auto _ : state)
        table.SetEntry(3,
                       (other = !other) ? QStringLiteral("462.6125") : QStringLiteral("462.6375"));
}
BENCHMARK(BM_KeystrokeBesideASite)->Unit(benchmark::kMillisecond);

void BM_IntermodRank(benchmark::State& state) {
    const QStringList plan = UhfCbPlan(26);
    QList<Intermod::Choice> choices;
    for (const Services::Channel& channel : UhfCb())
        choices.append({QString::number(channel.hertz / 1e6, 'f', 4), {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(Intermod::Rank(plan, {}, {}, 27, choices));
}
BENCHMARK(BM_IntermodRank)->Unit(benchmark::kMillisecond);

void BM_IntermodRankSums(benchmark::State& state) {
    const QList<qint64> hertz = HertzOf(UhfCbPlan(27));
    for (auto _ : state)
        for (int choice = 0; choice < 80; ++choice)
            benchmark::DoNotOptimize(ProductSums(hertz));
}
BENCHMARK(BM_IntermodRankSums)->Unit(benchmark::kMillisecond);

// The entry check on a cell of commas (the thousands separator), which every key runs on all 27
// cells: its time per character must not grow with the text.
void BM_CheckEntryOfCommas(benchmark::State& state) {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QString entry = QString(qsizetype(state.range(0)), u',') + QStringLiteral("462.5625");
    for (auto _ : state)
        benchmark::DoNotOptimize(ChannelPlan::CheckEntry(entry));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckEntryOfCommas)
    ->Arg(1000)
    ->Arg(32000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

// A quote that never closes makes the import follow the record to the file's end: its time per
// line must not grow with the lines (it grew with their square).
QString UnclosedQuoteFile(qint64 lines) {
    const QString path = Scratch().filePath(QStringLiteral("unclosed-%1.csv").arg(lines));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << "Location,Name,Frequency\r\n1,\"open,462.5625\r\n";
        for (qint64 i = 0; i < lines; ++i)
            out << "\r\n";
    }
    return path;
}

void BM_UnclosedQuote(benchmark::State& state) {
    const QString path = UnclosedQuoteFile(state.range(0));
    for (auto _ : state) {
        try {
            ChirpCsv::Read(path, {});
        } catch (const FormatError&) {
            // "a quoted field is never closed": what is measured is reaching it
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnclosedQuote)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration (or per item) to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean")
                continue;
            seconds[run.run_name.str()] =
                run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit);
            realSeconds[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    double Of(const std::string& name) const {
        const auto found = seconds.find(name);
        return found == seconds.end() ? 0 : found->second;
    }
    void PrintRatios() const {
        auto ratio = [this](const std::string& a, const std::string& b) {
            return Of(b) > 0 ? Of(a) / Of(b) : 0.0;
        };
        std::printf("\nRatios (this run):\n");
        for (const char* lines : {"1000", "100000", "1000000"}) {
            std::printf(
                "  reading %7s lines: ReadFreq / getline loop  %6.2f%s\n", lines,
                ratio(std::string("BM_ReadFreq/") + lines, std::string("BM_GetlineLoop/") + lines),
                std::string(lines) == "1000000" ? "  (goal <= 3)" : "");
        }
        std::printf(
            "  opening in the window 1000000 lines: Open / getline loop %6.2f  (goal <= 3)\n",
            ratio("BM_OpenInWindow/1000000", "BM_GetlineLoop/1000000"));
        std::printf("  reading, time per line 1,000,000 / 1,000 lines   %6.2f  (flat is 1)\n",
                    ratio("BM_ReadFreq/1000000", "BM_ReadFreq/1000") / 1000.0);
        for (const char* rows : {"1000", "100000", "1000000"}) {
            std::printf("  importing %7s rows: CHIRP CSV / getline loop %6.2f%s\n", rows,
                        ratio(std::string("BM_ImportChirp/") + rows,
                              std::string("BM_GetlineLoopChirp/") + rows),
                        std::string(rows) == "1000000" ? "  (goal <= 3)" : "");
        }
        std::printf("  importing 1000000 rows: RT Systems CSV / CHIRP CSV   %6.2f  (goal <= 2)\n",
                    ratio("BM_ImportRtSystems/1000000", "BM_ImportChirp/1000000"));
        std::printf("  log, time per line 100,000 / 1,000 lines         %6.2f  (flat is 1)\n",
                    ratio("BM_Log/100000", "BM_Log/1000") / 100.0);
        std::printf("  entry check, time per character 1 MB / 1 KB      %6.2f  (flat is 1)\n",
                    ratio("BM_CheckEntryOfCommas/1000000", "BM_CheckEntryOfCommas/1000") / 1000.0);
        std::printf("  unclosed quote, time per line 1,000,000 / 10,000 %6.2f  (flat is 1)\n",
                    ratio("BM_UnclosedQuote/1000000", "BM_UnclosedQuote/10000") / 100.0);
        std::printf("  intermodulation check of 27 channels %.3f ms (goal < 1 ms), %.1f x the "
                    "products' sums\n",
                    Milliseconds("BM_IntermodCheck"),
                    ratio("BM_IntermodCheck", "BM_IntermodProductSums"));
        std::printf("  ranking 80 UHF CB channels for a plan of 26 %.1f ms (goal < 50 ms), %.1f x "
                    "80 sums\n",
                    Milliseconds("BM_IntermodRank"),
                    ratio("BM_IntermodRank", "BM_IntermodRankSums"));
        std::printf("  a site of 1,000 transmitters, every order: %.0f ms (goal < 1000 ms), %.2f x "
                    "a plain count\n",
                    Milliseconds("BM_SiteCheck/1000/iterations:1"),
                    ratio("BM_SiteCheck/1000/iterations:1", "BM_SitePlainCount/1000/iterations:1"));
        std::printf(
            "  10,000 carriers, two-tone third order: %.0f ms (goal < 1000 ms), %.2f x a "
            "plain count\n",
            Milliseconds("BM_SiteCheck/10000/iterations:1"),
            ratio("BM_SiteCheck/10000/iterations:1", "BM_SitePlainCount/10000/iterations:1"));
        std::printf("  a keystroke beside a site of 500 carriers: %.1f ms (goal < 50 ms)\n",
                    Milliseconds("BM_KeystrokeBesideASite"));
    }

private:
    std::map<std::string, double> seconds; // to compare runs of one time unit
    std::map<std::string, double> realSeconds;
    double Milliseconds(const std::string& name) const {
        const auto found = realSeconds.find(name);
        return found == realSeconds.end() ? 0 : found->second * 1e3;
    }
};

// A file of about `megabytes` MB made of one line repeated.
void WriteRepeated(const QString& path, const std::string& header, const std::string& line,
                   int megabytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << header;
    for (qint64 written = 0; written < qint64(megabytes) * 1024 * 1024;
         written += qint64(line.size()))
        out << line;
}

int MeasureMemory(int megabytes) {
    const QString list = Scratch().filePath(QStringLiteral("big.cfg"));
    const QString chirp = Scratch().filePath(QStringLiteral("big.csv"));
    WriteRepeated(list, "", "L1:462.5625,A\r\n", megabytes);
    WriteRepeated(chirp, "Location,Name,Frequency\r\n", "1,L1,462.562500\r\n", megabytes);
    // The import's preview answers with its first choice, as Return does.
    TestSupport::ScriptedPrompts prompts;
    TfQuarn_UHF_Radio window;
    window.SetPrompts(&prompts);
    ShowAndSettle(window);
    const long idle = PeakResidentKiB();
    window.Document().Read(list);
    const long reading = PeakResidentKiB();
    std::printf("memory: reading a %d MB list file raised peak resident memory by %.1f MB "
                "over the idle window (%.1f MB); goal <= 20 MB\n",
                megabytes, (reading - idle) / 1024.0, idle / 1024.0);
    window.Document().ImportCsv(chirp);
    std::printf("memory: importing a %d MB CHIRP CSV file raised it by %.1f MB more\n", megabytes,
                (PeakResidentKiB() - reading) / 1024.0);
    QFile::remove(list);
    QFile::remove(chirp);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QStringLiteral("--memory-mb=")))
            return MeasureMemory(argument.section(u'=', 1).toInt());
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
