#pragma once

// The questions asked before something is lost, as boxes.

#include <QString>

class QWidget;

// True when the user answers Yes. Shows a question box whose default answer, for Return and Escape
// alike, is No.
bool RunConfirm(QWidget* parent, const QString& question);

// True when the user answers Yes, to a question whose Yes keeps something of the user's:
// Return answers Yes, Escape No.
bool RunOfferBack(QWidget* parent, const QString& question);

// Closing with changes that are in no file: save them first, close without them, or stay.
enum class CloseAnswer { Save, CloseWithoutSaving, Cancel };

// Asks "Save changes to the channel plan before closing?"; Return saves, Escape cancels.
CloseAnswer RunCloseQuestion(QWidget* parent);
