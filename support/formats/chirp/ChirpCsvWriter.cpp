// The CHIRP CSV the program writes: one memory per channel.

#include "formats/chirp/ChirpCsv.h"

#include "plan/CsvText.h"
#include "plan/PlanEntry.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <cstdlib>
#include <optional>

namespace ChirpCsv {

namespace {

// A memory's fields, by CHIRP's column names: never by their place in the row.
class Memory {
public:
    // A new CHIRP memory, simplex without a tone, as CHIRP writes it, less Location, Name and
    // Frequency (filled per channel).
    Memory() : m_fields(Columns.size()) {
        (*this)["Offset"] = QStringLiteral("0.000000");
        for (const ChannelField& field : ChannelFields())
            if (const QString column = ColumnOf(field); !column.isEmpty())
                (*this)[column] = NewMemoryOf(field);
        (*this)["TStep"] = QStringLiteral("5.00");
    }
    QString& operator[](const char* column) { return (*this)[QLatin1String(column)]; }
    QString& operator[](QLatin1String column) { return At(Columns.indexOf(column)); }
    QString& operator[](const QString& column) { return At(Columns.indexOf(column)); }
    const QStringList& Fields() const { return m_fields; }

private:
    // A column CHIRP does not have is the field table's fault (test_ChirpCsv holds every
    // field's column to CHIRP's), raised rather than written past the row.
    QString& At(qsizetype at) {
        if (at < 0 || at >= m_fields.size())
            throw QuarnError(QCoreApplication::translate(
                "ChirpCsv", "A channel field names a column CHIRP's CSV has not"));
        return m_fields[at];
    }

    QStringList m_fields;
};

// The tuning steps CHIRP can calculate for a frequency, largest first.
constexpr int kChirpSteps[] = {25'000, 12'500, 6'250, 5'000, 2'500};

// Where a frequency that is no service's channel goes, and with which step: on the 6.25 kHz
// raster when it is within what four decimals lose of a point of it (446.1063 is 446.10625),
// else as it is. Nothing when no step of CHIRP's reaches it: CHIRP refuses such a memory.
struct Tuning {
    qint64 hertz;
    int step;
};
std::optional<Tuning> TuningOf(qint64 hertz) {
    constexpr int kFinest = 6'250;
    const qint64 rasterPoint = (hertz + kFinest / 2) / kFinest * kFinest;
    if (std::llabs(rasterPoint - hertz) <= Services::MatchHertz)
        hertz = rasterPoint;
    for (const int step : kChirpSteps)
        if (hertz % step == 0)
            return Tuning{hertz, step};
    return std::nullopt;
}

QString StepsText() {
    QStringList steps;
    for (const int step : kChirpSteps)
        steps.prepend(QString::number(step / 1000.0));
    return steps.join(QStringLiteral(", "));
}

} // namespace

QString Frequency(qint64 hertz) {
    return QStringLiteral("%1.%2")
        .arg(hertz / 1'000'000)
        .arg(hertz % 1'000'000, 6, 10, QLatin1Char('0'));
}

QString Step(int stepHertz) {
    return QString::number(stepHertz / 1000.0, 'f', 2);
}

namespace {

// The user's choices over what the memory has from its service or as a new one.
void ApplyDetails(Memory& memory, const ChannelDetails& details) {
    for (const ChannelField& field : ChannelFields())
        if (const QString text = field.text(details); !text.isEmpty() && !ColumnOf(field).isEmpty())
            memory[ColumnOf(field)] = text;
}

} // namespace

QList<Exported> Memories(const QStringList& entries, const QList<ChannelDetails>& details,
                         const Services::Reading& reading, QList<Skipped>* skipped) {
    QList<Exported> memories;
    const auto skip = [&](int channel, const QString& text, const QString& reason) {
        if (skipped)
            skipped->append({channel, text, reason});
    };
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const QString text = entries.value(channel - 1);
        const ChannelDetails held = Details::At(details, channel - 1);
        const PlanEntry::Channel resolved = PlanEntry::ResolveChannel(text, held, reading);
        const PlanEntry::Resolved& entry = resolved.entry;
        if (!entry.IsValid()) {
            if (entry.kind != ChannelPlan::EntryKind::Empty)
                skip(channel, text, ChannelPlan::Reason(entry.kind));
            continue;
        }
        Memory memory;
        memory["Location"] = QString::number(channel);
        qint64 receive = resolved.receiveHertz;
        if (!entry.services.isEmpty()) {
            // A service's channel goes out as its rule has it: exact, named, in its mode, with
            // the step of its raster; a repeater's channel as its pair.
            if (receive % resolved.stepHertz != 0) {
                skip(channel, text,
                     QCoreApplication::translate(
                         "ChirpCsv", "%1 is centred on %2 MHz, which no tuning step of CHIRP's "
                                     "(%3 kHz) reaches")
                         .arg(Services::Label(entry.services), Services::Megahertz(receive),
                              StepsText()));
                continue;
            }
            memory["Name"] = resolved.serviceName;
            memory["TStep"] = Step(resolved.stepHertz);
        } else if (const std::optional<Tuning> tuning = TuningOf(receive)) {
            receive = tuning->hertz;
            memory["Name"] = ChannelPlan::BankLabel(channel);
            memory["TStep"] = Step(tuning->step);
        } else {
            skip(channel, text,
                 QCoreApplication::translate("ChirpCsv",
                                             "no tuning step of CHIRP's (%1 kHz) reaches %2 MHz")
                     .arg(StepsText(), uUtility::FloatToFileStr(entry.megahertz, 4)));
            continue;
        }
        // Where it transmits as the channel resolved says; off any service, on the raster the
        // receive frequency was put on, by the same offset.
        memory["Frequency"] = Frequency(receive);
        memory["Duplex"] = resolved.duplex;
        if (!resolved.duplex.isEmpty() && resolved.duplex != QStringLiteral("off"))
            memory["Offset"] = Frequency(resolved.offsetHertz);
        memory["Mode"] = ModeText(resolved.mode);
        ApplyDetails(memory, held);
        memories.append({channel, text, memory.Fields()});
    }
    return memories;
}

QString Exported::Field(const char* column) const {
    return fields.value(Columns.indexOf(QLatin1String(column)));
}

int Write(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, const QString& path, QList<Skipped>* skipped) {
    const QList<Exported> memories = Memories(entries, details, reading, skipped);
    // A file of no memory is one CHIRP refuses ("No channels found"): none is written, and an
    // old file stays as it was.
    if (memories.isEmpty())
        return 0;
    TextFileWriter file(path);
    file.Write(Columns.join(u',').toUtf8() + "\r\n");
    for (const Exported& memory : memories)
        file.Write(CsvText::Record(memory.fields).toUtf8() + "\r\n");
    file.Commit();
    return int(memories.size());
}
} // namespace ChirpCsv
