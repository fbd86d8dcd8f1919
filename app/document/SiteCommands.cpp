// The document's site: the other transmitters where the plan is used, edited as text, and
// another plan's radios added to them.

#include "document/PlanDocument.h"

#include "document/TableHistory.h"
#include "formats/scan/ScanFile.h"
#include "formats/sitelist/SiteLists.h"
#include "plan/PlanChecker.h"

#include <QCoreApplication>
#include <QFileInfo>

void PlanDocument::EditSite() {
    const Site before = m_table->PlanSite();
    const std::optional<Site> chosen = m_asks->EditSite(before, m_reading.region);
    if (!chosen || *chosen == before)
        return;
    Step("Site1", [this, &chosen] { m_table->SetPlanSite(*chosen); });
    Status(tr("The site: ") + m_table->PlanSite().Summary());
}

// The other plan's radios where they transmit, each a carrier of a group named after its file.
void PlanDocument::AddPlanToSite() {
    const std::optional<QString> chosen = m_asks->ChooseFile(AddToSiteRequest(m_origin.listFile));
    if (!chosen)
        return;
    const std::optional<PlanComparison::Side> other = ReadOtherPlan(*chosen);
    if (!other) {
        Status(tr("Nothing added to the site: ") + *chosen);
        return;
    }
    const Site::Group group = Site::GroupOfPlan(QFileInfo(*chosen).completeBaseName(),
                                                other->entries, other->details, m_reading);
    if (group.carriers.isEmpty()) {
        Status(QCoreApplication::translate("PlanDocument",
                                           "Nothing added to the site: no channel of %1 transmits")
                   .arg(*chosen));
        return;
    }
    Site site = m_table->PlanSite();
    site.groups.append(group);
    Step("AddPlanToSite1", [this, &site] { m_table->SetPlanSite(site); });
    Log(tr("Added to the site: the %1 transmitters of %2").arg(group.carriers.size()).arg(*chosen));
    Status(tr("The site: ") + m_table->PlanSite().Summary());
}

void PlanDocument::AddFrequenciesToSite() {
    const std::optional<QString> chosen =
        m_asks->ChooseFile(SiteFrequenciesRequest(m_origin.listFile));
    if (!chosen)
        return;
    const SiteLists::Read read = SiteLists::ReadFile(*chosen);
    for (const QString& problem : read.problems)
        Log(tr("%1, %2: not added to the site").arg(*chosen, problem));
    const QString notRead =
        read.problems.isEmpty()
            ? QString()
            : QCoreApplication::translate("PlanDocument", " (%1 lines not read: see the log)")
                  .arg(read.problems.size());
    if (read.carriers.isEmpty() && read.ranges.isEmpty()) {
        Status(tr("Nothing added to the site: %1 holds no frequency%2").arg(*chosen, notRead));
        return;
    }
    Site site = m_table->PlanSite();
    site.groups.append({QFileInfo(*chosen).completeBaseName(), read.carriers, read.ranges});
    Step("AddFrequenciesToSite1", [this, &site] { m_table->SetPlanSite(site); });
    Log(tr("Added to the site: %1 frequencies of %2")
            .arg(read.carriers.size() + read.ranges.size())
            .arg(*chosen));
    Status(tr("The site: ") + m_table->PlanSite().Summary() + notRead);
}

void PlanDocument::ImportScan() {
    const std::optional<QString> chosen = m_asks->ChooseFile(ScanRequest(m_origin.listFile));
    if (!chosen)
        return;
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(*chosen, [this](const QString& S) { Status(S); });
    const ScanFile::Read read = ScanFile::ReadScan(*chosen, watch->Reporter());
    if (!read.complete) {
        Status(tr("Reading cancelled: ") + *chosen);
        return;
    }
    if (read.refused > 0)
        Log(tr("%1: %2 lines hold no levels of a scan and are left out, the first line %3")
                .arg(*chosen)
                .arg(read.refused)
                .arg(read.firstRefused));
    auto scan = std::make_shared<const Scan>(read.scan);
    const std::optional<double> threshold =
        m_asks->ChooseThreshold({*chosen, scan->NoiseFloor(), scan->DefaultThreshold()});
    if (!threshold) {
        Status(tr("Scan not taken: ") + *chosen);
        return;
    }
    m_checker->SetScan(scan, *threshold);
    const QString told =
        QCoreApplication::translate("PlanDocument",
                                    "Scan of %1: %2 lines of levels, occupied above %3 (its "
                                    "noise floor %4)")
            .arg(*chosen)
            .arg(read.lines)
            .arg(Scan::Level(*threshold, 1), Scan::Level(scan->NoiseFloor(), 1));
    Log(told);
    Status(told);
}
