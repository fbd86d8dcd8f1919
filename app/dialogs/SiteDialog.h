#pragma once

// "Other Transmitters at the Site": the other transmitters where the plan is used, and the
// ranges kept out of it, as text a person types or pastes (a carrier or a range a line, a TV
// channel by the region's numbers, "[name]" starting a group), checked as it is typed; OK is
// refused while a line cannot be read.

#include "plan/Site.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;

class SiteDialog : public QDialog {
    Q_OBJECT
public:
    SiteDialog(QWidget* parent, const Site& site, Services::Region region);
    // The site as the text reads now (its lines that cannot be read left out).
    Site Chosen() const;
    void accept() override;

private:
    void ShowProblems();

    Site::Read Read() const;

    Services::Region m_region;
    QPlainTextEdit* m_text;
    QLabel* m_problems;
};

std::optional<Site> RunSiteDialog(QWidget* parent, const Site& site, Services::Region region);
