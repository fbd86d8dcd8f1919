#pragma once

// How the program's errors are caught where a command of the document's enters: an exception
// of ours, a standard one, or anything else, made the one message the user is shown. The
// window's guard (EventGuard) shows it in a box; a front end without one says it its own way.

#include "platform/Errors.h"

#include <QString>
#include <exception>
#include <optional>

namespace DocumentGuard {

// Runs `action`; the message of what it raised, or nothing when it went through.
template <typename Action> std::optional<QString> ErrorOf(const Action& action) {
    try {
        action();
        return std::nullopt;
    } catch (const QuarnError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

} // namespace DocumentGuard
