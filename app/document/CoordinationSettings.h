#pragma once

// What the user chose of how the plan is read and checked, remembered in the settings: the
// region and licences frequencies are read by; whether the grid marks intermodulation, how
// strictly it is graded, and whether Fill with Service fills only channels free of critical
// hits.

#include "plan/Intermod.h"
#include "plan/Services.h"
#include "settings/Languages.h"
#include "settings/Setting.h"
#include "settings/SettingsStore.h"

#include <QLocale>

namespace CoordinationSettings {

// The region chosen; none until the user chooses: the system's locale's country then decides.
inline const Setting<QString> Region{"Region", "Region", QString()};
inline const Setting<bool> GmrsLicence{"Region", "GmrsLicence", false};

inline bool RegionFollowsSystem(const SettingsStore& settings) {
    return settings.Value(Region).isEmpty();
}
inline Services::Reading ReadingOf(const SettingsStore& settings) {
    return {RegionFollowsSystem(settings) ? Services::RegionOfLocale(QLocale::system())
                                          : Services::RegionOfKey(settings.Value(Region)),
            settings.Value(GmrsLicence)};
}

// The marks assume the plan's radios transmit at once at one place, which one radio's channel
// list is not: they are the user's to turn on.
inline const Setting<bool> Marks{"Coordination", "IntermodMarks", false};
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

// The program's preferences, as the Preferences dialog shows them: whether intermodulation is
// marked and how strictly, the user's region and licences, and whether the region is the
// system's locale's country's until the user chooses.
struct Preferences {
    bool intermodMarks = false;
    Intermod::Margin margin = Intermod::Margin::Normal;
    Services::Reading reading;
    bool regionFollowsSystem = false;
    QString language = {}; // its key ("de"); empty: English, as until the user chooses
    bool operator==(const Preferences& other) const {
        return intermodMarks == other.intermodMarks && margin == other.margin &&
               reading == other.reading && regionFollowsSystem == other.regionFollowsSystem &&
               language == other.language;
    }
};

namespace CoordinationSettings {

inline Preferences PreferencesOf(const SettingsStore& settings) {
    return {settings.Value(Marks), MarginOf(settings), ReadingOf(settings),
            RegionFollowsSystem(settings), settings.Value(Languages::Chosen)};
}
inline void SetPreferences(SettingsStore& settings, const Preferences& preferences) {
    settings.Set(Marks, preferences.intermodMarks);
    settings.Set(Margin, MarginText(preferences.margin));
    settings.Set(Region, preferences.regionFollowsSystem
                             ? QString()
                             : Services::RegionKey(preferences.reading.region));
    settings.Set(GmrsLicence, preferences.reading.gmrsLicence);
    settings.Set(Languages::Chosen, preferences.language);
}

} // namespace CoordinationSettings
