#pragma once

// A channel's tone squelch as the radio makers' programming software writes it, one column for
// the side sent and one for the side expected: "Off" (Anytone) or "None" (OpenGD77) for none,
// "88.5" a CTCSS tone in Hz, "D023N" a DCS code of normal polarity and "D023I" an inverted one
// (Anytone's D878UV CPS and OpenGD77's CPS, CSVEML.cs DecodeTone, write the same). CHIRP keeps
// the two sides as a tone mode and its values; this is the one translation between them.

#include "formats/chirp/ChirpCsv.h"

#include <QString>
#include <optional>
#include <utility>

namespace CpsTones {

struct Side {
    enum class Kind { None, Ctcss, Dcs };
    Kind kind = Kind::None;
    QString value;         // "88.5", or a DCS code's three digits "023"
    bool inverted = false; // a DCS code's polarity
    bool operator==(const Side& other) const {
        return kind == other.kind && value == other.value && inverted == other.inverted;
    }
};

// The side a cell tells, or nothing for a cell that is none of these (`none` is the dialect's
// word for no tone).
std::optional<Side> SideOf(const QString& cell, const QString& none);
// The cell of a side.
QString CellOf(const Side& side, const QString& none);

// CHIRP's columns of a memory's tone squelch, in this order: Tone, rToneFreq, cToneFreq,
// DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode.
using ChirpTone = std::array<QString, 7>;
// Of the sides sent and expected, as CHIRP keeps them: a tone sent alone Tone, the same tone
// both ways TSQL, one code both ways DTCS, anything else Cross.
ChirpTone ChirpOf(const Side& sent, const Side& expected);
// The two sides (sent, expected) of a memory the export writes, or nothing for a tone mode the
// programming software has no columns for (TSQL-R and DTCS-R, which open on a tone's absence).
std::optional<std::pair<Side, Side>> SidesOf(const ChirpCsv::Exported& memory);

} // namespace CpsTones
