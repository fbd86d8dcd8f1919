#pragma once

// The rows of a file of memories before they are imported: the user checks the ones to take.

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
// has says which.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(QWidget* parent, const QString& title, const QString& path,
                  const RowsToTake& offered);

    QList<int> Chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* ItemOf(int row, const RowToTake& imported, bool checked);
    QHBoxLayout* BuildChoiceRow();
    QList<int> ShownRows(int* hiddenChecked) const;
    void CheckAllShown();
    void CheckShown(const QList<int>& rows);
    void Filter(const QString& service);
    void Toggled(QTreeWidgetItem* item, int column);
    void SetRange(int from, int to, bool checked);
    void RefuseCheck();
    void ShowChannels();

    const RowsToTake& m_offered;
    QTreeWidget* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QComboBox* m_filter = nullptr;
    QString m_refused; // why the last check was refused, until the next change
    bool m_showing = false;
    bool m_extend = false; // Shift was held for the last key or click
    int m_anchor = -1;     // the row checked or unchecked last, a top-level index
};

// Shows the preview: the indexes in `offered.rows` of the rows to take, or nothing when the
// user cancels.
std::optional<QList<int>> RunImportPreview(QWidget* parent, const QString& title,
                                           const QString& path, const RowsToTake& offered);
