#include "EventGuard.h"

#include "platform/Errors.h"
#include "platform/Product.h"

#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace EventGuard {

namespace {

Reporter& CurrentReporter() {
    static Reporter reporter;
    return reporter;
}

Chooser& CurrentChooser() {
    static Chooser chooser;
    return chooser;
}

const QString kTitle = QString::fromLatin1(Product::Name);

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, kTitle, message);
}

bool ShowChoiceBox(QWidget* parent, const QString& message, const QString& giveUp) {
    QMessageBox box(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, parent);
    QPushButton* giveUpButton = box.addButton(giveUp, QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == giveUpButton;
}

// What an error message is when the exception is one of ours, a standard one, or neither.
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

void SetChooser(Chooser chooser) {
    CurrentChooser() = std::move(chooser);
}

bool Run(QWidget* parent, const std::function<void()>& action, Delivery delivery) {
    const std::optional<QString> error = ErrorOf(action);
    if (error)
        Report(parent, *error, delivery);
    return !error;
}

bool RunUnattended(const std::function<void()>& action) {
    const std::optional<QString> error = ErrorOf(action);
    if (error)
        qWarning().noquote() << "Error:" << *error;
    return !error;
}

Outcome RunOrGiveUp(QWidget* parent, const std::function<void()>& action, const QString& giveUp) {
    const std::optional<QString> error = ErrorOf(action);
    if (!error)
        return Outcome::Done;
    qWarning().noquote() << "Error:" << *error;
    bool gaveUp = false;
    if (CurrentChooser()) {
        gaveUp = CurrentChooser()(parent, *error, giveUp);
    } else if (CurrentReporter()) {
        CurrentReporter()(parent, *error);
    } else {
        gaveUp = ShowChoiceBox(parent, *error, giveUp);
    }
    return gaveUp ? Outcome::GaveUp : Outcome::Failed;
}

} // namespace EventGuard
