#pragma once

// The program's preferences: the user's region and licences, whether intermodulation is
// marked, and how strictly.

#include "plan/Intermod.h"
#include "plan/Services.h"

#include <optional>

class QWidget;

struct Preferences {
    bool intermodMarks = true;
    Intermod::Margin margin = Intermod::Margin::Normal;
    Services::Reading reading;
    bool operator==(const Preferences& other) const {
        return intermodMarks == other.intermodMarks && margin == other.margin &&
               reading == other.reading;
    }
};

// The preferences as the user leaves them with OK; nothing with Cancel.
std::optional<Preferences> RunPreferencesDialog(QWidget* parent, const Preferences& current);
