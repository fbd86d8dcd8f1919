#pragma once

// How a dialog that prints or exports what it shows asks, over itself, where it goes: the file to
// export to (nothing: cancelled), and the printer set up as the user chooses (false: cancelled).
// The real dialogs are given the file and print dialogs; a test answers for them.

#include "document/FileRequests.h"

#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

struct DialogOutputs {
    std::function<std::optional<QString>(QWidget* over, const FileDialogRequest&)> chooseFile;
    std::function<bool(QWidget* over, QPrinter&)> setUpPrinter;
};
