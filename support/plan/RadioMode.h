#pragma once

// The modes a channel is used in, by the names CHIRP's Mode column gives them, which the
// companion file keeps too.

#include <QString>

enum class RadioMode {
    FM,      // wide FM: 20-25 kHz channels
    NFM,     // narrow FM: 12.5 kHz channels or narrower
    AM,      // amplitude modulation (airband, a scanner's channels)
    Digital, // digital voice only (dPMR's 6.25 kHz channels)
};

QString ModeText(RadioMode mode); // "FM", "NFM", "AM", "DIG"
