// The regions a user may be in: their names, their keys in the settings, and the region of a
// locale's country.

#include "plan/Services.h"

#include <optional>

#include <QCoreApplication>

namespace Services {

namespace {

// Each region once: its key in the settings (and quarn-plan's --region), its name as shown, and
// the country whose locale is it (none for the regions of many countries).
struct RegionRow {
    Region region;
    const char* key;
    const char* name;
    std::optional<QLocale::Territory> territory;
};
const RegionRow kRegions[] = {
    {Region::International, "international", QT_TRANSLATE_NOOP("Services", "International"),
     std::nullopt},
    {Region::UnitedStates, "us", QT_TRANSLATE_NOOP("Services", "United States"),
     QLocale::UnitedStates},
    {Region::Canada, "canada", QT_TRANSLATE_NOOP("Services", "Canada"), QLocale::Canada},
    {Region::Europe, "europe", QT_TRANSLATE_NOOP("Services", "Europe (CEPT)"), std::nullopt},
    {Region::UnitedKingdom, "uk", QT_TRANSLATE_NOOP("Services", "United Kingdom"),
     QLocale::UnitedKingdom},
    {Region::Australia, "au", QT_TRANSLATE_NOOP("Services", "Australia"), QLocale::Australia},
    {Region::NewZealand, "nz", QT_TRANSLATE_NOOP("Services", "New Zealand"), QLocale::NewZealand},
};

const RegionRow& RowOf(Region region) {
    for (const RegionRow& row : kRegions)
        if (row.region == region)
            return row;
    return kRegions[0];
}

} // namespace

const QList<Region>& Regions() {
    static const QList<Region> regions = [] {
        QList<Region> all;
        for (const RegionRow& row : kRegions)
            all << row.region;
        return all;
    }();
    return regions;
}

QString RegionName(Region region) {
    return QCoreApplication::translate("Services", RowOf(region).name);
}

QString RegionKey(Region region) {
    return QString::fromLatin1(RowOf(region).key);
}

Region RegionOfKey(const QString& key) {
    for (const RegionRow& row : kRegions)
        if (key == QLatin1String(row.key))
            return row.region;
    return Region::International;
}

Region RegionOfLocale(const QLocale& locale) {
    // CEPT's member administrations, as cept.org lists them ("Membership and Observers": 46
    // countries; Russia's and Belarus's memberships suspended since 17 March 2022). The United
    // Kingdom is one, with a region of its own here.
    static const QList<QLocale::Territory> cept = {
        QLocale::Albania,    QLocale::Andorra,       QLocale::Austria,
        QLocale::Azerbaijan, QLocale::Belgium,       QLocale::BosniaAndHerzegovina,
        QLocale::Bulgaria,   QLocale::Croatia,       QLocale::Cyprus,
        QLocale::Czechia,    QLocale::Denmark,       QLocale::Estonia,
        QLocale::Finland,    QLocale::France,        QLocale::Georgia,
        QLocale::Germany,    QLocale::Greece,        QLocale::Hungary,
        QLocale::Iceland,    QLocale::Ireland,       QLocale::Italy,
        QLocale::Latvia,     QLocale::Liechtenstein, QLocale::Lithuania,
        QLocale::Luxembourg, QLocale::Malta,         QLocale::Moldova,
        QLocale::Monaco,     QLocale::Montenegro,    QLocale::Netherlands,
        QLocale::Macedonia,  QLocale::Norway,        QLocale::Poland,
        QLocale::Portugal,   QLocale::Romania,       QLocale::SanMarino,
        QLocale::Serbia,     QLocale::Slovakia,      QLocale::Slovenia,
        QLocale::Spain,      QLocale::Sweden,        QLocale::Switzerland,
        QLocale::Turkey,     QLocale::Ukraine,       QLocale::VaticanCityState};
    for (const RegionRow& row : kRegions)
        if (row.territory == locale.territory())
            return row.region;
    return cept.contains(locale.territory()) ? Region::Europe : Region::International;
}

} // namespace Services
