#include "formats/FileKind.h"

#include "formats/anytone/AnytoneCsv.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/listfile/PlanFiles.h"
#include "formats/opengd77/OpenGd77Csv.h"
#include "formats/radioreference/RadioReferenceCsv.h"
#include "formats/repeaterbook/RepeaterBookCsv.h"
#include "formats/rtsystems/RtSystemsCsv.h"
#include "plan/ChannelPlan.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace FileKind {

namespace {

RowsToTake ReadChirp(const QString& path, const Services::Reading& reading,
                     const TextFileReader::Progress& progress) {
    return ChirpCsv::Read(path, reading, progress);
}

Written WriteList(const QStringList& entries, const QList<ChannelDetails>& details,
                  const QStringList& unplaced, const Site& site,
                  const Services::Reading& /*reading*/, const QString& path) {
    PlanFiles::Save(path, entries, details, unplaced, site);
    Written written;
    for (const QString& entry : entries)
        written.channels += ChannelPlan::IsValidFrequencyText(entry) ? 1 : 0;
    return written;
}

Written WriteChirp(const QStringList& entries, const QList<ChannelDetails>& details,
                   const QStringList& /*unplaced*/, const Site& /*site*/,
                   const Services::Reading& reading, const QString& path) {
    Written written;
    written.channels = ChirpCsv::Write(entries, details, reading, path, &written.leftOut);
    return written;
}

Written WriteRtSystems(const QStringList& entries, const QList<ChannelDetails>& details,
                       const QStringList& /*unplaced*/, const Site& /*site*/,
                       const Services::Reading& reading, const QString& path) {
    RtSystemsCsv::LeftOut left;
    Written written;
    written.channels = RtSystemsCsv::Write(entries, details, reading, path, &left);
    written.leftOut = left.channels;
    written.writtenWithout = left.settings;
    written.without = QCoreApplication::translate("FileKind", "its power");
    written.chirpCannotRead = left.chirpCannotRead;
    return written;
}

Written WriteAnytone(const QStringList& entries, const QList<ChannelDetails>& details,
                     const QStringList& /*unplaced*/, const Site& /*site*/,
                     const Services::Reading& reading, const QString& path) {
    return AnytoneCsv::Write(entries, details, reading, path);
}

Written WriteOpenGd77(const QStringList& entries, const QList<ChannelDetails>& details,
                      const QStringList& /*unplaced*/, const Site& /*site*/,
                      const Services::Reading& reading, const QString& path) {
    return OpenGd77Csv::Write(entries, details, reading, path);
}

} // namespace

const QList<Import>& Imports() {
    static const QList<Import> imports = {
        {"CHIRP CSV", ChirpCsv::IsChirpCsv, ReadChirp},
        // Before RT Systems': Anytone's header has a "Receive Frequency" too.
        {"Anytone CSV", AnytoneCsv::IsAnytoneCsv, AnytoneCsv::Read},
        {"OpenGD77 CSV", OpenGd77Csv::IsOpenGd77Csv, OpenGd77Csv::Read},
        {"RepeaterBook CSV", RepeaterBookCsv::IsRepeaterBookCsv, RepeaterBookCsv::Read},
        {"RadioReference CSV", RadioReferenceCsv::IsRadioReferenceCsv, RadioReferenceCsv::Read},
        {"RT Systems CSV", RtSystemsCsv::IsRtSystemsCsv, RtSystemsCsv::Read},
    };
    return imports;
}

const Import* ImportOf(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return nullptr;
    for (const Import& import : Imports())
        if (import.recognises(path))
            return &import;
    return nullptr;
}

const Import& ImportReading(const QString& path) {
    const Import* import = ImportOf(path);
    return import ? *import : Imports().first();
}

namespace {

const Import* ImportNamed(const char* name) {
    for (const Import& import : Imports())
        if (qstrcmp(import.name, name) == 0)
            return &import;
    return nullptr;
}

} // namespace

const QList<Format>& Formats() {
    static const QList<Format> formats = {
        {"list",
         "frequency list file",
         {QStringLiteral("cfg"), QStringLiteral("frq")},
         nullptr,
         WriteList,
         true},
        {"chirp",
         "CHIRP CSV",
         {QStringLiteral("csv")},
         ImportNamed("CHIRP CSV"),
         WriteChirp,
         false},
        {"rt-systems",
         "RT Systems CSV",
         {QStringLiteral("csv")},
         ImportNamed("RT Systems CSV"),
         WriteRtSystems,
         false},
        {"anytone",
         "Anytone CSV",
         {QStringLiteral("csv")},
         ImportNamed("Anytone CSV"),
         WriteAnytone,
         false},
        {"opengd77",
         "OpenGD77 CSV",
         {QStringLiteral("csv")},
         ImportNamed("OpenGD77 CSV"),
         WriteOpenGd77,
         false},
    };
    return formats;
}

const Format* FormatNamed(const QString& key) {
    for (const Format& format : Formats())
        if (key == QLatin1String(format.key))
            return &format;
    return nullptr;
}

const Format* FormatOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format& format : Formats())
        if (format.suffixes.contains(suffix))
            return &format;
    return nullptr;
}

} // namespace FileKind
