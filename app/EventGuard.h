#pragma once

// The one place where the program's errors meet the user. Everything that Qt calls into the
// program (menu commands, the show and close handlers) runs through Run, which catches any
// exception, shows its text in an error box and lets the program go on.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace EventGuard {

using Reporter = std::function<void(QWidget* parent, const QString& message)>;

// Replaces how errors are shown (tests record them instead of opening a box); an empty
// reporter restores the error box.
void SetReporter(Reporter reporter);

enum class Delivery { Now, Queued };

// Runs `action`; on an exception shows its text and returns false. With Delivery::Queued the
// box opens from the event loop, for handlers that run before the window is on screen.
bool Run(QWidget* parent, const std::function<void()>& action, Delivery delivery = Delivery::Now);

// For an action the user may give up on: the error box also offers `giveUp` as a second
// button (Return and Escape keep to the first). Tests answer through the chooser, which gets
// the message and the button's text and says whether the user gave up; without one, a test's
// reporter is told and the answer is no.
enum class Outcome { Done, Failed, GaveUp };

// For what runs while the program is being ended by the system, when nobody can answer a box:
// an error goes to the terminal or the session's log only. False on an error.
bool RunUnattended(const std::function<void()>& action);
using Chooser = std::function<bool(QWidget* parent, const QString& message, const QString& giveUp)>;
void SetChooser(Chooser chooser);
Outcome RunOrGiveUp(QWidget* parent, const std::function<void()>& action, const QString& giveUp);

} // namespace EventGuard
