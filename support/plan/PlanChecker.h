#pragma once

// A plan's checks kept up to date (PlanChecks): worked out again whenever the table's channels,
// the reading or the intermodulation asked for change, and told when they are. The document
// owns one over its table; the grid and the status line show what it found.

#include "plan/ChannelTable.h"
#include "plan/PlanChecks.h"

#include <QObject>
#include <memory>

class PlanChecker : public QObject {
    Q_OBJECT
public:
    // `table` outlives the checker. International, intermodulation checked at the normal
    // margin, until told otherwise.
    explicit PlanChecker(ChannelTable& table, QObject* parent = nullptr);

    const PlanChecks::Checks& Checks() const { return m_checks; }
    const Services::Reading& Reading() const { return m_reading; }

    void SetReading(const Services::Reading& reading);
    // Whether intermodulation is checked, and how strictly.
    void SetIntermodCheck(bool on, Intermod::Margin margin);
    // A scan of the site, and the level above which its spectrum is occupied; none: no scan.
    void SetScan(std::shared_ptr<const Scan> scan, double threshold);
    const Scan* ScanOfSite() const { return m_scan.get(); }
    std::shared_ptr<const Scan> Scanned() const { return m_scan; }
    double Threshold() const { return m_threshold; }

signals:
    // The checks were worked out again (after the table's own signal, for a change of it).
    void checked();
    // The plan's intermodulation changed: other hits, or none.
    void intermodulationChanged();

private:
    void Check();

    ChannelTable& m_table;
    Services::Reading m_reading;
    bool m_intermodOn = true;
    Intermod::Margin m_margin = Intermod::Margin::Normal;
    std::shared_ptr<const Scan> m_scan;
    double m_threshold = 0;
    PlanChecks::Checks m_checks;
};
