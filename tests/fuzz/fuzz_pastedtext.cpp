// Arbitrary bytes as pasted text: at most as many lines as asked for and as the text has, each
// entry within what a cell holds and free of control characters, each name one a channel can
// hold.

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/ClipboardText.h"

#include <QLocale>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the locale, as the decimal comma depends on it.
    if (size == 0)
        return 0;
    QLocale::setDefault(QLocale(data[0] % 2 ? QLocale::German : QLocale::English));
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int most = 1 + data[0] % ChannelPlan::ChannelCount;
    const ClipboardText::Pasted pasted = ClipboardText::Lines(text, most);
    if (pasted.lines.size() > most || pasted.lines.size() > pasted.lineCount)
        std::abort();
    if (pasted.lineCount > pasted.lines.size() && pasted.lines.size() != most)
        std::abort();
    for (const ClipboardText::PastedLine& line : pasted.lines) {
        if (line.entry.size() > ChannelPlan::EntryLength)
            std::abort();
        for (const QChar c : line.entry)
            if (c.category() == QChar::Other_Control)
                std::abort();
        if (line.name && Details::CheckName(*line.name))
            std::abort();
    }
    return 0;
}
