// The regions a user may be in: their names, their keys in the settings, and the region of a
// locale's country.

#include "plan/Services.h"

namespace Services {

const QList<Region>& Regions() {
    static const QList<Region> regions = {
        Region::International, Region::UnitedStates, Region::Canada,    Region::Europe,
        Region::UnitedKingdom, Region::Australia,    Region::NewZealand};
    return regions;
}

QString RegionName(Region region) {
    switch (region) {
    case Region::UnitedStates:
        return QStringLiteral("United States");
    case Region::Canada:
        return QStringLiteral("Canada");
    case Region::Europe:
        return QStringLiteral("Europe (CEPT)");
    case Region::UnitedKingdom:
        return QStringLiteral("United Kingdom");
    case Region::Australia:
        return QStringLiteral("Australia");
    case Region::NewZealand:
        return QStringLiteral("New Zealand");
    default:
        return QStringLiteral("International");
    }
}

QString RegionKey(Region region) {
    static const char* const keys[] = {"international", "us", "canada", "europe", "uk", "au", "nz"};
    return QString::fromLatin1(keys[static_cast<int>(region)]);
}

Region RegionOfKey(const QString& key) {
    for (const Region region : Regions())
        if (RegionKey(region) == key)
            return region;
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
    switch (locale.territory()) {
    case QLocale::UnitedStates:
        return Region::UnitedStates;
    case QLocale::Canada:
        return Region::Canada;
    case QLocale::UnitedKingdom:
        return Region::UnitedKingdom;
    case QLocale::Australia:
        return Region::Australia;
    case QLocale::NewZealand:
        return Region::NewZealand;
    default:
        return cept.contains(locale.territory()) ? Region::Europe : Region::International;
    }
}

} // namespace Services
