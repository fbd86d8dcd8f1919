#pragma once

// The plan's intermodulation on the status line: a count of the critical hits and warnings,
// beside the status text, shown only while there are some, in at most half the line (the
// status text keeps the rest; the count is shortened with "..." and whole in its tool tip); and the
// preferences that decide how frequencies are read (the region and licences) and whether the grid
// marks the hits, remembered in the settings and applied as they change.

#include "document/CoordinationSettings.h"
#include "window/StatusLabel.h"

class ChannelTableModel;
class SettingsStore;

class CoordinationLine : public StatusLabel {
    Q_OBJECT
public:
    // Follows the model's intermodulation and the settings; all outlive it. `line` is the
    // status line it stands in.
    CoordinationLine(ChannelTableModel& model, SettingsStore& settings, QWidget* line);

    Preferences Current() const;
    void Set(const Preferences& preferences);

    // As wide as its whole text, where the line has room.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Count();

    ChannelTableModel& m_model;
    SettingsStore& m_settings;
};
