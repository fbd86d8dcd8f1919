#pragma once

// Where the plan shown came from: the list file it was read from or saved to, what replaced
// it while unsaved, and its companion's lines that name no channel. A step of the history that
// changes it (Open, an import that replaces the plan) takes it back on Undo, so that a Save
// after Undo proposes the file the plan shown belongs to.

#include <QString>
#include <QStringList>

struct PlanOrigin {
    QString listFile;
    QString replacedBy;                 // until the plan is saved or opened
    QStringList unplacedCompanionLines; // read, not applied, naming no channel: saved back

    bool operator==(const PlanOrigin& other) const {
        return listFile == other.listFile && replacedBy == other.replacedBy &&
               unplacedCompanionLines == other.unplacedCompanionLines;
    }
    bool operator!=(const PlanOrigin& other) const { return !(*this == other); }
};
