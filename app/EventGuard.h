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

} // namespace EventGuard
