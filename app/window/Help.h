#pragma once

// The Help menu's texts and files: where the user guide that ships with the program is, and what
// the About box says.

#include <QString>

namespace Help {

// The user guide's HTML page: in the doc folder beside the program (the Windows downloads), in
// the installed package's documents, or in the build; empty when it is in none of them.
QString UserGuideFile();

// The product, its version and build, the Qt it runs on, the copyright, the licences of what
// ships with it, and where its settings file and the current list file are.
QString AboutText(const QString& settingsFile, const QString& listFile);

// What `--help` prints: how the program is started.
QString UsageText();
// What `--version` prints: "Quarn Radio Channel 1.0.0 (Ver: ..., Build ...)".
QString VersionLine();

} // namespace Help
