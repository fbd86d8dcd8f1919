#pragma once

// The one place where the program's errors meet the user. Everything that Qt calls into the
// program (menu commands, the show and close handlers) runs through Run, which catches any
// exception, shows its text in an error box through the prompts and lets the program go on.

#include <QString>
#include <exception>
#include <functional>

class Prompts;
class QWidget;

namespace EventGuard {

enum class Delivery { Now, Queued };

// Runs `action`; on an exception shows its text and returns false. With Delivery::Queued the
// box opens from the event loop, for handlers that run before the window is on screen. The
// prompts outlive `parent`.
bool Run(Prompts& prompts, QWidget* parent, const std::function<void()>& action,
         Delivery delivery = Delivery::Now);

// For an action the user may give up on: the error box also offers `giveUp` as a second
// button (Return and Escape keep to the first).
enum class Outcome { Done, Failed, GaveUp };
Outcome RunOrGiveUp(Prompts& prompts, QWidget* parent, const std::function<void()>& action,
                    const QString& giveUp);

// For what runs while the program is being ended by the system, when nobody can answer a box:
// an error goes to the terminal or the session's log only. False on an error.
bool RunUnattended(const std::function<void()>& action);

} // namespace EventGuard
