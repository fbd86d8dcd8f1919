#pragma once

// A comparison of the plan with another file's, shown: a row for each channel that differs,
// its differences under it. The user checks the channels to take from the other side, and may
// print the comparison or export it as CSV.

#include "document/Asks.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QPrinter;
class QPushButton;
class QTreeWidget;

// How the dialog asks, over itself, where its comparison goes: the file to export to (nothing:
// cancelled), and the printer set up as the user chooses (false: cancelled).
struct ComparisonOutputs {
    std::function<std::optional<QString>(QWidget* over, const FileDialogRequest&)> chooseFile;
    std::function<bool(QWidget* over, QPrinter&)> setUpPrinter;
};

class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    ComparisonDialog(QWidget* parent, const ComparisonShown& shown, ComparisonOutputs outputs);

    // The channels checked.
    QList<int> Checked() const;

private:
    void Print();
    void ExportCsv();
    QString Heading() const;

    ComparisonShown m_shown;
    ComparisonOutputs m_outputs;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_take = nullptr;
};

// The channels to take, once the user takes them; nothing when the dialog is closed.
std::optional<QList<int>> RunComparisonDialog(QWidget* parent, const ComparisonShown& shown);
