#include "EventGuard.h"

#include "Errors.h"

#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace EventGuard {

namespace {

Reporter& CurrentReporter() {
    static Reporter reporter;
    return reporter;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Quarn Radio Channel"), message);
}

void Report(QWidget* parent, const QString& message, Delivery delivery) {
    qWarning().noquote() << "Error:" << message; // for a terminal or the session's log
    const Reporter reporter = CurrentReporter() ? CurrentReporter() : Reporter(ShowErrorBox);
    if (delivery == Delivery::Now || !parent) {
        reporter(parent, message);
        return;
    }
    QPointer<QWidget> guardedParent(parent);
    QTimer::singleShot(
        0, parent, [guardedParent, message, reporter] { reporter(guardedParent.data(), message); });
}

} // namespace

void SetReporter(Reporter reporter) {
    CurrentReporter() = std::move(reporter);
}

bool Run(QWidget* parent, const std::function<void()>& action, Delivery delivery) {
    try {
        action();
        return true;
    } catch (const QuarnError& error) {
        Report(parent, error.message(), delivery);
    } catch (const std::exception& error) {
        Report(parent, QString::fromLocal8Bit(error.what()), delivery);
    } catch (...) {
        Report(parent, QStringLiteral("An unexpected error occurred."), delivery);
    }
    return false;
}

} // namespace EventGuard
