#pragma once

// The print dialog.

class QPrinter;
class QString;
class QWidget;

// Shows the system's print dialog, titled `title`. Its own check of an output file opens the file,
// and on a named pipe that blocks for good: a file that exists and is not a regular file is refused
// before that check runs.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, const QString& title);

// The same, where the system's print dialog needs a printer and one is installed; else a box
// titled `title` says none is, and `instead` how to keep the document as a file, and the answer
// is false.
bool RunPrintDialogWithAPrinter(QWidget* parent, QPrinter& printer, const QString& title,
                                const QString& instead);
