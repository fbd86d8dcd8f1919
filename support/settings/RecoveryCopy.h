#pragma once

// The plan as it stood, unsaved, when the system ended the program (a signal, the session's
// end), kept beside the settings file ("Recovery.ini"; "Recovery-2.ini" and on for more
// instances ended together, a copy each) until the next start offers it back. It
// is an INI file of the settings file's form: section "Plan", key "ListFile" (the list file
// the plan belonged to), "Channel1" to "Channel27" (each entry as it stood, empty ones left
// out), "Details1" to "Details27" (what each channel held besides, as its keeper wrote it) and
// "Kept<channel>.<n>" (the companion's lines kept unapplied for it, as they stood) and "Site<n>"
// (the plan's site, a line of its text each).

#include <QString>
#include <QStringList>
#include <optional>

namespace RecoveryCopy {

struct Plan {
    QString listFile;
    QStringList entries; // channel 1 first
    QStringList details; // likewise; empty for none
    // Of each channel, the lines of its list file's companion kept unapplied ("Kept1.1" ...).
    QList<QStringList> kept;
    QStringList site; // the lines of the site's text ("Site1" ...)
};

// A place of its own for one instance's copy, beside the settings file: the first of
// "Recovery.ini", "Recovery-2.ini" ... that no other copy holds, taken at once so that another
// instance ending at the same moment takes the next. Raises IniWriteError when none can be had.
QString FreePathBeside(const QString& settingsPath);
// The copies there are, oldest name first.
QStringList PathsBeside(const QString& settingsPath);

// Writes the copy in the place FreePathBeside took. Raises IniWriteError; the place is then
// given up.
void Write(const QString& path, const Plan& plan);
// The copy there is, of `channels` channels; nothing when there is none, or none that can be
// read back whole.
std::optional<Plan> Read(const QString& path, int channels);
void Remove(const QString& path);

} // namespace RecoveryCopy
