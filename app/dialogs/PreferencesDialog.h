#pragma once

// The program's preferences: whether intermodulation is marked, and how strictly.

#include "plan/Intermod.h"

#include <optional>

class QWidget;

struct Preferences {
    bool intermodMarks = true;
    Intermod::Margin margin = Intermod::Margin::Normal;
    bool operator==(const Preferences& other) const {
        return intermodMarks == other.intermodMarks && margin == other.margin;
    }
};

// The preferences as the user leaves them with OK; nothing with Cancel.
std::optional<Preferences> RunPreferencesDialog(QWidget* parent, const Preferences& current);
