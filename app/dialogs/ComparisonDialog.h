#pragma once

// A comparison of the plan with another file's, shown: a row for each channel that differs,
// its differences under it. The user checks the channels to take from the other side, and may
// print the comparison or export it as CSV.

#include "dialogs/DialogOutputs.h"
#include "document/Asks.h"

#include <QDialog>
#include <QList>
#include <optional>

class QPushButton;
class QTreeWidget;

class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    ComparisonDialog(QWidget* parent, const ComparisonShown& shown, DialogOutputs outputs);

    // The channels checked.
    QList<int> Checked() const;

private:
    void Print();
    void ExportCsv();
    QString Heading() const;

    ComparisonShown m_shown;
    DialogOutputs m_outputs;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_take = nullptr;
};

// The channels to take, once the user takes them; nothing when the dialog is closed.
std::optional<QList<int>> RunComparisonDialog(QWidget* parent, const ComparisonShown& shown);
