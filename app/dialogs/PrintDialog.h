#pragma once

// The print dialog.

class QPrinter;
class QWidget;

// Shows the system's print dialog. Its own check of an output file opens the file, and on a
// named pipe that blocks for good: a file that exists and is not a regular file is refused
// before that check runs.
bool RunPrintDialog(QWidget* parent, QPrinter& printer);
