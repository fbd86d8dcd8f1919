#include "dialogs/SiteDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SiteDialog::SiteDialog(QWidget* parent, const Site& site, Services::Region region)
    : QDialog(parent), m_region(region) {
    setWindowTitle(tr("Other Transmitters at the Site"));
    setObjectName(QStringLiteral("SiteDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* about =
        new QLabel(tr("What else transmits where the plan is used: the intermodulation check "
                      "counts each of these with the plan's own transmitters, and names it in "
                      "the channels it hits.\nA carrier a line, its frequency in MHz and a name "
                      "(\"462.600000 Security 3\"); a line \"[Security]\" starts a group, "
                      "\"[Stage B] zone\" a zone of its own, whose products do not reach the "
                      "plan.\nA range kept out of the plan a line too, in MHz "
                      "(\"606.000000-614.000000 Radio astronomy\") or a TV channel of your "
                      "region by number (\"TV 14\")."),
                   this);
    about->setWordWrap(true);
    layout->addWidget(about);
    m_text = new QPlainTextEdit(site.Text(), this);
    m_text->setObjectName(QStringLiteral("SiteText"));
    m_text->setAccessibleName(tr("Other transmitters"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setTabChangesFocus(true);
    about->setBuddy(m_text);
    layout->addWidget(m_text, 1);
    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("SiteProblems"));
    m_problems->setWordWrap(true);
    layout->addWidget(m_problems);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SiteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SiteDialog::reject);
    layout->addWidget(buttons);
    connect(m_text, &QPlainTextEdit::textChanged, this, &SiteDialog::ShowProblems);
    ShowProblems();
    resize(560, 420);
}

Site::Read SiteDialog::Read() const {
    return Site::FromText(m_text->toPlainText(), m_region);
}

Site SiteDialog::Chosen() const {
    return Read().site;
}

void SiteDialog::ShowProblems() {
    const Site::Read read = Read();
    constexpr qsizetype kShown = 3;
    QString text = read.problems.mid(0, kShown).join(QStringLiteral("; "));
    if (read.problems.size() > kShown)
        text += tr("; and %1 more").arg(read.problems.size() - kShown);
    m_problems->setText(text.isEmpty() ? read.site.Summary() : tr("Not read: ") + text);
}

void SiteDialog::accept() {
    if (!Read().problems.isEmpty()) {
        m_text->setFocus(Qt::OtherFocusReason);
        return; // the label says why
    }
    QDialog::accept();
}

std::optional<Site> RunSiteDialog(QWidget* parent, const Site& site, Services::Region region) {
    SiteDialog dialog(parent, site, region);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}
