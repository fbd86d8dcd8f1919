#include "formats/scan/ScanFile.h"

#include "formats/scan/PowerCsv.h"
#include "formats/scan/RfExplorerCsv.h"
#include "formats/scan/WsmScanCsv.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <memory>

namespace ScanFile {

namespace {

std::unique_ptr<Lines> DialectOf(std::string_view firstLine) {
    if (RfExplorerCsv::Begins(firstLine))
        return std::make_unique<RfExplorerCsv::Lines>();
    if (WsmScanCsv::Begins(firstLine))
        return std::make_unique<WsmScanCsv::Lines>();
    return std::make_unique<PowerCsv::Lines>();
}

} // namespace

Read ReadScan(const QString& path, const TextFileReader::Progress& progress) {
    Read read;
    TextFileReader file(path, progress, TextFileReader::LineEnds::Any);
    std::unique_ptr<Lines> lines;
    qint64 number = 0;
    while (!file.AtEnd()) {
        const QByteArrayView bytes = file.ReadLineBytes();
        ++number;
        if (bytes.trimmed().isEmpty())
            continue;
        const std::string_view line(bytes.data(), std::size_t(bytes.size()));
        if (!lines)
            lines = DialectOf(line);
        switch (lines->Take(line, read.scan)) {
        case Line::Sweep:
            ++read.lines;
            break;
        case Line::Heading:
            break;
        case Line::Refused:
            if (read.refused++ == 0)
                read.firstRefused = number;
            break;
        }
    }
    if (file.Stopped()) {
        read.complete = false;
        return read;
    }
    if (lines)
        lines->Finish(read.scan);
    if (read.lines == 0)
        throw FormatError(QCoreApplication::translate(
                              "ScanFile",
                              "%1 is no spectrum scan: no line of it holds levels as rtl_power, "
                              "hackrf_sweep, RF Explorer or WSM writes them")
                              .arg(path));
    return read;
}

} // namespace ScanFile
