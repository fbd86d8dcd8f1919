#include "plan/PlanChecker.h"

PlanChecker::PlanChecker(ChannelTable& table, QObject* parent) : QObject(parent), m_table(table) {
    Check();
    connect(&m_table, &ChannelTable::entriesChanged, this, &PlanChecker::Check);
    connect(&m_table, &ChannelTable::siteChanged, this, &PlanChecker::Check);
}

void PlanChecker::SetReading(const Services::Reading& reading) {
    if (reading == m_reading)
        return;
    m_reading = reading;
    Check();
}

void PlanChecker::SetIntermodCheck(bool on, Intermod::Margin margin) {
    if (on == m_intermodOn && margin == m_margin)
        return;
    m_intermodOn = on;
    m_margin = margin;
    Check();
}

void PlanChecker::SetScan(std::shared_ptr<const Scan> scan, double threshold) {
    m_scan = std::move(scan);
    m_threshold = threshold;
    Check();
}

void PlanChecker::Check() {
    const Intermod::Report before = m_checks.intermod;
    m_checks =
        PlanChecks::Of(m_table.Entries(), m_table.AllDetails(), m_reading,
                       m_intermodOn ? std::optional<Intermod::Margin>(m_margin) : std::nullopt,
                       {m_table.PlanSite().Transmitters(), m_table.PlanSite().KeptOut(),
                        m_scan.get(), m_threshold});
    emit checked();
    if (before.Warnings() != m_checks.intermod.Warnings() ||
        before.adjacent.size() != m_checks.intermod.adjacent.size() ||
        before.Critical() != m_checks.intermod.Critical())
        emit intermodulationChanged();
}
