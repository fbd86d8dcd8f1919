#include "plan/FileKind.h"

#include "plan/ChirpCsv.h"

#include <QFileInfo>

namespace FileKind {

Kind Of(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() && ChirpCsv::IsChirpCsv(path) ? Kind::ChirpCsv
                                                                            : Kind::ListFile;
}

} // namespace FileKind
