#include "formats/repeaterbook/RepeaterBookCsv.h"

#include "formats/CpsTones.h"
#include "formats/DirectoryRows.h"
#include "formats/TranslatedExport.h"
#include "plan/CsvText.h"

#include <QCoreApplication>

namespace RepeaterBookCsv {

namespace {

constexpr const char* kDigitalModes[] = {"DMR",   "D-STAR Node",   "NXDN", "P25",
                                         "TETRA", "System Fusion", "M17"};

class Rows : public DirectoryRows::Rows {
public:
    using DirectoryRows::Rows::Rows;

    std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) override {
        Begin(fields, lineNumber, {"Frequency (MHz)"});
        const QString output = Value("Frequency (MHz)");
        if (output.isEmpty())
            return std::nullopt;
        if (Value("FM (analog)") != QStringLiteral("Yes")) {
            QStringList modes;
            for (const char* mode : kDigitalModes)
                if (const QString value = Value(mode); !value.isEmpty() &&
                                                       value != QStringLiteral("No") &&
                                                       value != QStringLiteral("0"))
                    modes << QString::fromLatin1(mode).section(u' ', 0, 0);
            Refuse(QCoreApplication::translate(
                       "DirectoryRows", "a repeater without FM (analog)%1: the plan holds analog "
                                        "channels")
                       .arg(modes.isEmpty()
                                ? QString()
                                : QStringLiteral(", ") + modes.join(QStringLiteral("/"))));
        }
        const QString input = Value("Input Frequency (MHz)");
        const auto [duplex, offset] =
            TranslatedExport::DuplexOf(output, input.isEmpty() ? output : input);
        const QString sent = Value("PL Tone").isEmpty() ? Value("Tone") : Value("PL Tone");
        QStringList place;
        for (const char* part : {"City", "State", "Country"})
            if (const QString value = Value(part); !value.isEmpty() && !place.contains(value))
                place << value;
        QString comment = place.join(QStringLiteral(", "));
        if (const QString landmark = Value("Landmark"); !landmark.isEmpty())
            comment += QStringLiteral(" (%1)").arg(landmark);
        return Memory(Value("Callsign"), output, duplex, offset, sent, Value("TSQ Tone"),
                      QStringLiteral("FM"), comment);
    }
};

} // namespace

bool IsRepeaterBookCsv(const QString& path) {
    return CsvText::HeaderHas(path, {"Callsign", "Frequency (MHz)", "Input Frequency (MHz)"});
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    Rows rows(path);
    return ChirpCsv::Read(path, reading, progress, rows);
}

} // namespace RepeaterBookCsv
