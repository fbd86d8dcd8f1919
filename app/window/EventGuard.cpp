#include "window/EventGuard.h"

#include "dialogs/Prompts.h"
#include "document/DocumentGuard.h"
#include "platform/Errors.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace EventGuard {

namespace {

using DocumentGuard::ErrorOf;

void Log(const QString& message) {
    qWarning().noquote() << "Error:" << message; // for a terminal or the session's log
}

} // namespace

bool Run(Prompts& prompts, QWidget* parent, const std::function<void()>& action,
         Delivery delivery) {
    const std::optional<QString> error = ErrorOf(action);
    if (!error)
        return true;
    Log(*error);
    if (delivery == Delivery::Now || !parent) {
        prompts.ShowError(parent, *error);
        return false;
    }
    QPointer<QWidget> guardedParent(parent);
    Prompts* shownBy = &prompts;
    QTimer::singleShot(0, parent, [guardedParent, shownBy, message = *error] {
        shownBy->ShowError(guardedParent.data(), message);
    });
    return false;
}

Outcome RunOrGiveUp(Prompts& prompts, QWidget* parent, const std::function<void()>& action,
                    const QString& giveUp) {
    const std::optional<QString> error = ErrorOf(action);
    if (!error)
        return Outcome::Done;
    Log(*error);
    return prompts.OfferGiveUp(parent, *error, giveUp) ? Outcome::GaveUp : Outcome::Failed;
}

bool RunUnattended(const std::function<void()>& action) {
    const std::optional<QString> error = ErrorOf(action);
    if (error)
        Log(*error);
    return !error;
}

} // namespace EventGuard
