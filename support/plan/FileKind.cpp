#include "plan/FileKind.h"

#include "plan/ChirpCsv.h"
#include "plan/RtSystemsCsv.h"

#include <QFileInfo>

namespace FileKind {

namespace {

RowsToTake ReadChirp(const QString& path, const Services::Reading& reading,
                     const TextFileReader::Progress& progress) {
    return ChirpCsv::Read(path, reading, progress);
}

} // namespace

const QList<Import>& Imports() {
    static const QList<Import> imports = {
        {"CHIRP CSV", ChirpCsv::IsChirpCsv, ReadChirp},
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

} // namespace FileKind
