#pragma once

// Texts made from the file version for the window's caption, each computed once.

#include <QString>

namespace Version {

// "Ver: " and the whole file version.
QString VersionText();
// "Build " and what follows the file version's last ".".
QString BuildText();

// Tests start again from empty caches.
void ForgetCachedTextsForTesting();

} // namespace Version
