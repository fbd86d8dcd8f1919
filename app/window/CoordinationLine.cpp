#include "window/CoordinationLine.h"

#include "document/CoordinationSettings.h"
#include "grid/ChannelTableModel.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QEvent>

CoordinationLine::CoordinationLine(ChannelTableModel& model, SettingsStore& settings, QWidget* line)
    : StatusLabel(line), m_model(model), m_settings(settings) {
    setObjectName(QStringLiteral("IntermodCount"));
    line->installEventFilter(this);
    setMaximumWidth(line->width() / 2);
    connect(&m_model, &ChannelTableModel::intermodulationChanged, this, &CoordinationLine::Count);
    Count();
}

// A character's width to spare: how a font measures a whole text and how it cuts one can differ
// by a pixel or two.
QSize CoordinationLine::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(Status()) + fontMetrics().averageCharWidth() +
                margins.left() + margins.right() + 2 * margin(),
            StatusLabel::sizeHint().height()};
}

bool CoordinationLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setMaximumWidth(parentWidget()->width() / 2);
    return StatusLabel::eventFilter(watched, event);
}

Preferences CoordinationLine::Current() const {
    return CoordinationSettings::PreferencesOf(m_settings);
}

void CoordinationLine::Set(const Preferences& preferences) {
    CoordinationSettings::SetPreferences(m_settings, preferences);
}

// "Intermodulation: 2 critical, 1 warning", and how many transmitters are too close.
void CoordinationLine::Count() {
    const Intermod::Tally tally = Intermod::TallyOf(m_model.Intermodulation());
    setVisible(tally.critical + tally.warnings + tally.adjacent > 0);
    QString text =
        QCoreApplication::translate("CoordinationLine", "Intermodulation: %1 critical, %2 %3")
            .arg(tally.critical)
            .arg(tally.warnings)
            .arg(tally.warnings == 1 ? QCoreApplication::translate("CoordinationLine", "warning")
                                     : QCoreApplication::translate("CoordinationLine", "warnings"));
    if (tally.adjacent > 0)
        text +=
            QCoreApplication::translate("CoordinationLine", ", %1 too close").arg(tally.adjacent);
    SetStatus(text);
    setAccessibleName(text);
}
