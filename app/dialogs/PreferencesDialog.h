#pragma once

// The program's preferences: the user's region and licences, whether intermodulation is
// marked, and how strictly.

#include "plan/Intermod.h"
#include "plan/Services.h"

#include <optional>

class QWidget;

struct Preferences {
    bool intermodMarks = false;
    Intermod::Margin margin = Intermod::Margin::Normal;
    Services::Reading reading;
    bool regionFollowsSystem = false; // the region is the system's locale's country's
    bool operator==(const Preferences& other) const {
        return intermodMarks == other.intermodMarks && margin == other.margin &&
               reading == other.reading && regionFollowsSystem == other.regionFollowsSystem;
    }
};

// The preferences as the user leaves them with OK; nothing with Cancel.
std::optional<Preferences> RunPreferencesDialog(QWidget* parent, const Preferences& current);
