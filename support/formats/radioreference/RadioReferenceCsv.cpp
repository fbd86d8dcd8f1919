#include "formats/radioreference/RadioReferenceCsv.h"

#include "formats/DirectoryRows.h"
#include "formats/TranslatedExport.h"
#include "plan/CsvText.h"

#include <QCoreApplication>

namespace RadioReferenceCsv {

namespace {

class Rows : public DirectoryRows::Rows {
public:
    using DirectoryRows::Rows::Rows;

    std::optional<QStringList> Row(const QStringList& fields, qint64 lineNumber) override {
        Begin(fields, lineNumber, {"Frequency Output", "Mode"});
        const QString output = Value("Frequency Output");
        if (output.isEmpty())
            return std::nullopt;
        const QString mode = Value("Mode").toUpper();
        QString memoryMode;
        if (mode == QStringLiteral("FM"))
            memoryMode = QStringLiteral("FM");
        else if (mode == QStringLiteral("FMN"))
            memoryMode = QStringLiteral("NFM");
        else if (mode == QStringLiteral("AM"))
            memoryMode = QStringLiteral("AM");
        else
            Refuse(QCoreApplication::translate(
                       "DirectoryRows", "a %1 channel: the plan holds analog FM and AM channels")
                       .arg(Value("Mode").isEmpty() ? QStringLiteral("digital") : Value("Mode")));
        const bool amateur = Value("Tag").compare(QStringLiteral("Ham"), Qt::CaseInsensitive) == 0;
        const QString input = Value("Frequency Input");
        const auto [duplex, offset] =
            amateur ? TranslatedExport::DuplexOf(output, input.isEmpty() ? output : input)
                    : std::pair{QStringLiteral("off"), QString()};
        // One PL tone: a station's, which a radio that only listens expects, and which an
        // amateur repeater's users send to its input (as CHIRP's Tone, the repeater's own
        // output tone not being told). Newer downloads give each side its own column.
        const bool sides = !Value("PL Input Tone").isEmpty() || !Value("PL Output Tone").isEmpty();
        const QString tone = sides ? Value("PL Input Tone") : Value("PL Tone");
        const QString expected =
            sides ? Value("PL Output Tone") : (amateur ? QString() : Value("PL Tone"));
        const QString name =
            Value("Alpha Tag").isEmpty() ? Value("FCC Callsign") : Value("Alpha Tag");
        QStringList comment;
        for (const char* part : {"Description", "Agency/Category"})
            if (const QString value = Value(part); !value.isEmpty())
                comment << value;
        return Memory(name, output, duplex, offset, amateur ? tone : QString(), expected,
                      memoryMode.isEmpty() ? QStringLiteral("FM") : memoryMode,
                      comment.join(QStringLiteral(", ")));
    }
};

} // namespace

bool IsRadioReferenceCsv(const QString& path) {
    return CsvText::HeaderHas(path, {"Frequency Output", "Alpha Tag", "Mode"});
}

RowsToTake Read(const QString& path, const Services::Reading& reading,
                const TextFileReader::Progress& progress) {
    Rows rows(path);
    return ChirpCsv::Read(path, reading, progress, rows);
}

} // namespace RadioReferenceCsv
