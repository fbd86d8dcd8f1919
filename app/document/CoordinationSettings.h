#pragma once

// What the user chose of the plan's coordination, remembered in the settings: whether the grid
// marks intermodulation, how strictly it is graded, and whether Fill with Service fills only
// channels free of critical hits.

#include "plan/Intermod.h"
#include "settings/Setting.h"
#include "settings/SettingsStore.h"

namespace CoordinationSettings {

inline const Setting<bool> Marks{"Coordination", "IntermodMarks", true};
inline const Setting<QString> Margin{"Coordination", "Margin", QStringLiteral("normal")};
inline const Setting<bool> FillCleanOnly{"Coordination", "FillCleanOnly", false};

inline Intermod::Margin MarginOf(const SettingsStore& settings) {
    return settings.Value(Margin) == QStringLiteral("strict") ? Intermod::Margin::Strict
                                                              : Intermod::Margin::Normal;
}
inline QString MarginText(Intermod::Margin margin) {
    return margin == Intermod::Margin::Strict ? QStringLiteral("strict") : QStringLiteral("normal");
}

} // namespace CoordinationSettings
