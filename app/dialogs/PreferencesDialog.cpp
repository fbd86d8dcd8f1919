#include "dialogs/PreferencesDialog.h"

#include "settings/Languages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

std::optional<Preferences> RunPreferencesDialog(QWidget* parent, const Preferences& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("PreferencesDialog", "Preferences"));
    dialog.setObjectName(QStringLiteral("PreferencesDialog"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* where = new QFormLayout;
    auto* region = new QComboBox(&dialog);
    region->setObjectName(QStringLiteral("Region"));
    // Until the user chooses, the region is the system's, and the first item says which.
    region->addItem(QCoreApplication::translate("PreferencesDialog", "As the system: %1")
                        .arg(Services::RegionName(Services::RegionOfLocale(QLocale::system()))),
                    QString());
    for (const Services::Region each : Services::Regions())
        region->addItem(Services::RegionName(each), Services::RegionKey(each));
    region->setCurrentIndex(current.regionFollowsSystem
                                ? 0
                                : int(Services::Regions().indexOf(current.reading.region)) + 1);
    auto* regionLabel =
        new QLabel(QCoreApplication::translate("PreferencesDialog", "&Region:"), &dialog);
    regionLabel->setBuddy(region);
    where->addRow(regionLabel, region);
    auto* gmrs = new QCheckBox(
        QCoreApplication::translate("PreferencesDialog", "I hold a US &GMRS licence"), &dialog);
    gmrs->setObjectName(QStringLiteral("GmrsLicence"));
    gmrs->setChecked(current.reading.gmrsLicence);
    where->addRow(QString(), gmrs);
    layout->addLayout(where);
    auto* reads =
        new QLabel(QCoreApplication::translate(
                       "PreferencesDialog",
                       "The region decides how a frequency whose meaning differs from place to "
                       "place is read (156.050 MHz is the US simplex marine 01A, elsewhere the "
                       "ITU pair 01), and so what the Service column says and how the export "
                       "writes it. A GMRS licensee's shared FRS/GMRS channels are exported as "
                       "GMRS, in wide FM."),
                   &dialog);
    reads->setWordWrap(true);
    layout->addWidget(reads);
    auto* marks =
        new QCheckBox(QCoreApplication::translate("PreferencesDialog",
                                                  "Mark &intermodulation in the channel table"),
                      &dialog);
    marks->setObjectName(QStringLiteral("IntermodMarks"));
    marks->setChecked(current.intermodMarks);
    layout->addWidget(marks);
    auto* assumes =
        new QLabel(QCoreApplication::translate(
                       "PreferencesDialog",
                       "The check assumes the plan's radios transmit at once at one place (a "
                       "fleet, an event, a net). For one radio's scan list, turn it off."),
                   &dialog);
    assumes->setWordWrap(true);
    layout->addWidget(assumes);
    auto* form = new QFormLayout;
    auto* margin = new QComboBox(&dialog);
    margin->setObjectName(QStringLiteral("IntermodMargin"));
    margin->addItem(QCoreApplication::translate(
        "PreferencesDialog", "Half a channel's width critical, a width a warning"));
    margin->addItem(
        QCoreApplication::translate("PreferencesDialog", "Stricter: twice those distances"));
    margin->setCurrentIndex(current.margin == Intermod::Margin::Strict ? 1 : 0);
    margin->setEnabled(current.intermodMarks);
    QObject::connect(marks, &QCheckBox::toggled, margin, &QComboBox::setEnabled);
    auto* label =
        new QLabel(QCoreApplication::translate("PreferencesDialog", "&Distances:"), &dialog);
    label->setBuddy(margin);
    form->addRow(label, margin);
    layout->addLayout(form);
    // The language the program speaks: English until the user chooses, each other in its own
    // words; it changes when the program starts next.
    auto* speaks = new QFormLayout;
    auto* language = new QComboBox(&dialog);
    language->setObjectName(QStringLiteral("Language"));
    for (const Languages::Language& each : Languages::All())
        language->addItem(QString::fromUtf8(each.name), QString::fromLatin1(each.key));
    language->setCurrentIndex(std::max(0, language->findData(current.language)));
    auto* languageLabel =
        new QLabel(QCoreApplication::translate("PreferencesDialog", "&Language:"), &dialog);
    languageLabel->setBuddy(language);
    speaks->addRow(languageLabel, language);
    speaks->addRow(QString(), new QLabel(QCoreApplication::translate(
                                             "PreferencesDialog",
                                             "The language changes when the program starts next."),
                                         &dialog));
    layout->addLayout(speaks);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString key = region->currentData().toString();
    return Preferences{
        marks->isChecked(),
        margin->currentIndex() == 1 ? Intermod::Margin::Strict : Intermod::Margin::Normal,
        {key.isEmpty() ? Services::RegionOfLocale(QLocale::system()) : Services::RegionOfKey(key),
         gmrs->isChecked()},
        key.isEmpty(),
        // English as it was until chosen: no choice is made of the first item left alone.
        current.language.isEmpty() && language->currentIndex() == 0
            ? QString()
            : language->currentData().toString()};
}
