#pragma once

// The print dialog, behind a seam like the file dialogs: the window asks through a runner,
// which tests replace to answer as a user would, without showing the dialog.

#include <functional>

class QPrinter;
class QWidget;

// Sets up the printer as the user chose; false when the user cancels.
using PrintDialogRunner = std::function<bool(QWidget* parent, QPrinter& printer)>;

// Shows the system's print dialog. Its own check of an output file opens the file, and on a
// named pipe that blocks for good: a file that exists and is not a regular file is refused
// before that check runs.
bool RunPrintDialog(QWidget* parent, QPrinter& printer);
