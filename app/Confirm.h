#pragma once

// A question the user answers Yes or No before something is lost, behind a seam like the
// dialogs: the window asks through a runner, which tests replace to answer without a box.

#include <QString>
#include <functional>

class QWidget;

// True when the user answers Yes.
using ConfirmRunner = std::function<bool(QWidget* parent, const QString& question)>;

// Shows a question box whose default answer, for Return and Escape alike, is No.
bool RunConfirm(QWidget* parent, const QString& question);

// Closing with changes that are in no file: save them first, close without them, or stay.
enum class CloseAnswer { Save, CloseWithoutSaving, Cancel };
using CloseQuestionRunner = std::function<CloseAnswer(QWidget* parent)>;

// Asks "Save changes to the channel plan before closing?"; Return saves, Escape cancels.
CloseAnswer RunCloseQuestion(QWidget* parent);
