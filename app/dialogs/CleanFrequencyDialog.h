#pragma once

// "Suggest a Clean Frequency": a service's channels for the current channel, ranked by the
// intermodulation each would add to the plan, cleanest first. Return puts the current one in.

#include "document/Asks.h"

#include <optional>

class QWidget;

std::optional<Suggestion> RunCleanFrequencyDialog(QWidget* parent,
                                                  const CleanFrequencyRequest& request);
