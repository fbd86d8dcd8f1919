#include "window/CoordinationLine.h"

#include "grid/ChannelTableModel.h"
#include "settings/SettingsStore.h"

CoordinationLine::CoordinationLine(ChannelTableModel& model, SettingsStore& settings,
                                   QWidget* parent)
    : QLabel(parent), m_model(model), m_settings(settings) {
    setObjectName(QStringLiteral("IntermodCount"));
    connect(&m_model, &ChannelTableModel::intermodulationChanged, this, &CoordinationLine::Count);
    connect(&m_settings, &SettingsStore::settingChanged, this, [this](const QString& id) {
        if (id == MarksSetting.Id() || id == MarginSetting.Id())
            Apply();
    });
    Apply();
    Count();
}

Preferences CoordinationLine::Current() const {
    return {m_settings.Value(MarksSetting),
            m_settings.Value(MarginSetting) == QStringLiteral("strict") ? Intermod::Margin::Strict
                                                                        : Intermod::Margin::Normal};
}

void CoordinationLine::Set(const Preferences& preferences) {
    m_settings.Set(MarksSetting, preferences.intermodMarks);
    m_settings.Set(MarginSetting, preferences.margin == Intermod::Margin::Strict
                                      ? QStringLiteral("strict")
                                      : QStringLiteral("normal"));
}

void CoordinationLine::Apply() {
    const Preferences preferences = Current();
    m_model.SetIntermodCheck(preferences.intermodMarks, preferences.margin);
    Count();
}

// "Intermodulation: 2 critical, 1 warning", and how many transmitters are too close.
void CoordinationLine::Count() {
    const Intermod::Report& report = m_model.Intermodulation();
    const int critical = report.Critical();
    const int warnings = report.Warnings();
    const int adjacent = int(report.adjacent.size()) / 2; // each pair is told from both sides
    setVisible(critical + warnings + adjacent > 0);
    QString text = QStringLiteral("Intermodulation: %1 critical, %2 %3")
                       .arg(critical)
                       .arg(warnings)
                       .arg(warnings == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"));
    if (adjacent > 0)
        text += QStringLiteral(", %1 too close").arg(adjacent);
    setText(text);
    setAccessibleName(text);
    setToolTip(QStringLiteral("What the plan's transmitters make, at one place at once: each "
                              "channel's tool tip names its hits"));
}
