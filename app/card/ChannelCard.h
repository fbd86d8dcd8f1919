#pragma once

// The channel card handed out with the radios: one page with a title, the date and the three
// banks side by side, each channel with its label, its frequency and, for a service's
// channels, their name. Drawn as text, so that it prints crisply and a PDF reader can select it.

#include "plan/ChannelTable.h"
#include "plan/Services.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace ChannelCard {

// Draws the card on one page of the device (a printer or a PDF writer).
void Paint(QPagedPaintDevice& device, const ChannelTable& table, const QString& title,
           const Services::Reading& reading, const QDate& date);

// The page a PDF card gets: Letter where the user's locale measures in inches, A4 elsewhere.
QPageLayout DefaultPageLayout();

// Writes the card as a PDF file on the page given, with the rules every file the program
// writes follows: replaced atomically, only a regular file, its permissions and owner kept.
void WritePdf(const QString& path, const ChannelTable& table, const QString& title,
              const Services::Reading& reading, const QDate& date,
              const QPageLayout& page = DefaultPageLayout());

} // namespace ChannelCard
