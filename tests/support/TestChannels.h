#pragma once

// A channel's settings as the tests give them (Qt Core only).

#include "plan/ChannelDetails.h"

namespace TestSupport {

// A 2 m repeater of the user's own, with everything a channel holds besides its frequency:
// W1AW, tone 100.0 Hz, minus 0.6 MHz, 5.0W, not scanned, a comment.
inline ChannelDetails AUsersRepeater() {
    ChannelDetails repeater;
    repeater.name = QStringLiteral("W1AW");
    repeater.squelch = ToneSquelch();
    repeater.squelch->mode = QStringLiteral("Tone");
    repeater.squelch->rToneFreq = QStringLiteral("100.0");
    repeater.duplex = QStringLiteral("-");
    repeater.offset = QStringLiteral("0.600000");
    repeater.power = QStringLiteral("5.0W");
    repeater.skip = QStringLiteral("S");
    repeater.comment = QStringLiteral("Club");
    return repeater;
}

} // namespace TestSupport
