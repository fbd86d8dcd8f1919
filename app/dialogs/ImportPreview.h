#pragma once

// The rows of a file of memories before they are imported: the user checks the ones to take.

#include "document/Asks.h"
#include "plan/RowsToTake.h"

#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// Every row with a check box, the first choice checked (a frequency once); up to 27 may be
// checked. Space checks or unchecks the current row, Shift+Space or Shift+click every row shown
// from the last one checked or unchecked; Return imports, Escape cancels. Check All checks the
// first choice again (the first 27 that can be taken), Check None unchecks every row, and the
// rows shown can be narrowed to one service's. An unchecked row whose frequency a checked row
// has says which. Where the plan has free channels, the user chooses between replacing the plan
// and adding the rows to its free channels; then a row whose frequency the plan has starts
// unchecked, and only as many rows as there are free channels may be checked.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(QWidget* parent, const QString& title, const QString& path,
                  const RowsToTake& offered, const std::optional<ImportInto>& adding = {});

    QList<int> Chosen() const;
    bool Adding() const { return m_addingChosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* ItemOf(int row, const RowToTake& imported, bool checked);
    QHBoxLayout* BuildChoiceRow();
    QHBoxLayout* BuildWhereRow();
    void Where(bool adding);
    int Room() const { return int(m_into.channels.size()); }
    QList<int> ShownRows(int* hiddenChecked) const;
    void CheckAllShown();
    void CheckShown(const QList<int>& rows);
    void Filter(const QString& service);
    void Toggled(QTreeWidgetItem* item, int column);
    void SetRange(int from, int to, bool checked);
    void RefuseCheck();
    void ShowChannels();

    const RowsToTake& m_offered;
    const std::optional<ImportInto> m_adding; // where rows added would go, if offered
    ImportInto m_into = ImportInto::Replacing();
    bool m_addingChosen = false;
    QTreeWidget* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QComboBox* m_filter = nullptr;
    QString m_refused; // why the last check was refused, until the next change
    bool m_showing = false;
    bool m_extend = false; // Shift was held for the last key or click
    int m_anchor = -1;     // the row checked or unchecked last, a top-level index
};

// Shows the preview: the indexes in `offered.rows` of the rows to take and where they go, or
// nothing when the user cancels.
std::optional<RowsChosen> RunImportPreview(QWidget* parent, const QString& title,
                                           const QString& path, const RowsToTake& offered,
                                           const std::optional<ImportInto>& adding);
