// The CHIRP CSV the program writes: one simplex memory per channel.

#include "plan/ChirpCsv.h"

#include "plan/Services.h"

#include "platform/TextFile.h"
#include "platform/uUtility.h"

namespace ChirpCsv {

const QStringList Columns = {
    QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
    QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
    QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
    QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
    QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
    QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
    QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE")};

namespace {

// A new CHIRP memory, simplex without a tone, as CHIRP writes it, less Location, Name and
// Frequency (filled per channel).
QStringList NewMemory() {
    return {QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("0.000000"),
            QString(),
            QStringLiteral("88.5"),
            QStringLiteral("88.5"),
            QStringLiteral("023"),
            QStringLiteral("NN"),
            QStringLiteral("023"),
            QStringLiteral("Tone->Tone"),
            QStringLiteral("FM"),
            QStringLiteral("5.00"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

// The largest step CHIRP knows that divides the frequency (5 kHz, as for a new memory, when
// none does).
QString StepFor(qint64 hertz) {
    for (const int step : {25'000, 12'500, 6'250, 5'000, 2'500})
        if (hertz % step == 0)
            return QString::number(step / 1000.0, 'f', 2);
    return QStringLiteral("5.00");
}

} // namespace

int Write(const QStringList& entries, const QString& path, QList<Skipped>* skipped) {
    TextFileWriter file(path);
    file.Write(Columns.join(u',').toUtf8() + "\r\n");
    int written = 0;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const QString entry = entries.value(channel - 1);
        const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
        if (check.kind != ChannelPlan::EntryKind::Valid) {
            if (skipped && check.kind != ChannelPlan::EntryKind::Empty)
                skipped->append({channel, entry, ChannelPlan::Reason(check.kind)});
            continue;
        }
        QStringList memory = NewMemory();
        memory[0] = QString::number(channel);
        // A service's channel goes out as the service has it: exact, named, in its mode and
        // with the step its raster needs, however many decimals the entry kept.
        const qint64 hertz = Services::HertzOf(check.megahertz);
        if (const QList<Services::Channel> services = Services::At(hertz); !services.isEmpty()) {
            const Services::Channel& exact = services.first();
            memory[1] = Services::MemoryName(services);
            memory[2] = Services::ChirpFrequency(exact);
            memory[12] = exact.narrow ? QStringLiteral("NFM") : QStringLiteral("FM");
            memory[13] = Services::ChirpStep(exact);
        } else {
            memory[1] = ChannelPlan::BankLabel(channel);
            memory[2] = uUtility::FloatToFileStr(check.megahertz, 6);
            memory[13] = StepFor(Services::HertzOf(uUtility::FileStrToFloat(memory[2])));
        }
        file.Write(memory.join(u',').toUtf8() + "\r\n");
        ++written;
    }
    file.Commit();
    return written;
}
} // namespace ChirpCsv
