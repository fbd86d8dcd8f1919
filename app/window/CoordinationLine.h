#pragma once

// The plan's intermodulation on the status line: a count of the critical hits and warnings,
// beside the status text, shown only while there are some; and the preferences that decide
// how frequencies are read (the region and licences) and whether the grid marks the hits,
// remembered in the settings and applied as they change.

#include "dialogs/PreferencesDialog.h"

#include <QLabel>

class ChannelTableModel;
class SettingsStore;

class CoordinationLine : public QLabel {
    Q_OBJECT
public:
    // Follows the model's intermodulation and the settings; all outlive it.
    CoordinationLine(ChannelTableModel& model, SettingsStore& settings, QWidget* parent);

    Preferences Current() const;
    void Set(const Preferences& preferences);

private:
    void Apply();
    void Count();

    ChannelTableModel& m_model;
    SettingsStore& m_settings;
};
