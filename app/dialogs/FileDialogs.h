#pragma once

// The Open and Save file dialogs, as a request asks for them.

#include "document/FileRequests.h"

#include <optional>

class QWidget;

// Shows a real QFileDialog.
std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request);
