#pragma once

// The plan document of a test with the window's scripted prompts: for a test of what the
// document asks of the window's dialogs (the card printed as the print dialog sets it up).

#include "DocumentFixture.h"
#include "ScriptedPrompts.h"

namespace TestSupport {

using PromptsDocumentFixture = BasicDocumentFixture<ScriptedPrompts>;

} // namespace TestSupport
