#pragma once

// What a file named to the program is, told from its content, not its name: a CHIRP CSV (its
// header names the Location and Frequency columns) or a frequency list file. Open, a file
// named on the command line and a file dropped on the window all ask here.

#include <QString>

namespace FileKind {

enum class Kind { ListFile, ChirpCsv };

// A file that cannot be read as a CHIRP CSV (missing, a folder, unreadable) counts as a list
// file, whose reading then says why it cannot be read.
Kind Of(const QString& path);

} // namespace FileKind
