#pragma once

// The preferences dialog: the user's region and licences, whether intermodulation is marked,
// and how strictly (CoordinationSettings' Preferences).

#include "document/CoordinationSettings.h"

#include <optional>

class QWidget;

// The preferences as the user leaves them with OK; nothing with Cancel.
std::optional<Preferences> RunPreferencesDialog(QWidget* parent, const Preferences& current);
