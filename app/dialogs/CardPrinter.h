#pragma once

// The channel card printed: on the printer the user sets up, or to a PDF file the print
// dialog names.

#include "document/Asks.h"

#include <QString>
#include <functional>

class ChannelTable;
class QPrinter;

// Prints the card of the table, titled `title`. `setUp` sets the printer up as the user
// chooses (the print dialog) and answers false when the user cancels. Where the system's print
// dialog needs a printer and none is installed, nothing is asked. Printing to a file writes it
// as Export does (a regular file only, replaced only once it is whole), on the page chosen: a
// printer that wrote the file itself would block on a named pipe and cut the old file short on
// a full disk. Raises FileAccessError.
Asks::Printed PrintChannelCard(const ChannelTable& table, const QString& title,
                               const Services::Reading& reading,
                               const std::function<bool(QPrinter&)>& setUp);
