#pragma once

// The program's command line: Qt's options, then the files it names. Everything after "--" is a
// file name, whatever it looks like ("-reverse" too); Qt is given only what comes before. What
// comes after is read as the system gives command lines: bytes decoded as its file names are on
// Linux, the wide command line on Windows (uCommandLine_posix.cpp, uCommandLine_win.cpp).

#include <QStringList>

namespace uCommandLine {

// How many of argv's arguments are Qt's to see: those before the first "--". Taken before Qt
// sees argv, which it rearranges.
int QtPart(int argc, char* argv[]);

// The files named: the arguments Qt left of its part (its options taken out), then every
// argument after the "--" at `qtPart`.
QStringList Files(const QStringList& qtArguments, int argc, char* argv[], int qtPart);

// The arguments after the "--" at `qtPart`, as the system gives them.
QStringList AfterDashDash(int argc, char* argv[], int qtPart);

// What the command line asks for before any "--": the program, or only its usage ("--help",
// "-h") or its version ("--version"), as programs of the desktop answer them.
enum class Request { Run, Usage, Version };
Request RequestOf(int argc, char* argv[], int qtPart);

// Writes a text where the user who started the program reads it: standard output (on Windows
// the console the program was started from, if any).
void Print(const QString& text);

} // namespace uCommandLine
