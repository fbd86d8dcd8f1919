#pragma once

// What else transmits where the plan is used: other plans (their radios at the same place) and
// carriers, each group named, as the intermodulation check takes them: transmitters that hit
// the plan's channels but are not the plan's.

#include "plan/ChannelDetails.h"
#include "plan/Intermod.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Site {

// The transmitters of another plan at the site, read as the plan itself is: each where its
// radios transmit, named by its group and its channel ("Security CH 03").
QList<Intermod::Transmitter> OtherPlan(const QString& group, const QStringList& entries,
                                       const QList<ChannelDetails>& details,
                                       const Services::Reading& reading);

} // namespace Site
