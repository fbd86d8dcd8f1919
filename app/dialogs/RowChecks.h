#pragma once

// Space on a list of rows with check boxes checks or unchecks the current row's box wherever
// in the row it was clicked: the tree's own Space acts only while the current cell is the one
// with the box, and after a click on another column it did nothing. Installed on the tree, it
// hands the row (a child row's parent) to whoever says what checking it means.

#include <QObject>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

class RowChecks : public QObject {
public:
    // `checkColumn` holds the boxes; `cannot` hears of Space on a row without one, to say why.
    RowChecks(QTreeWidget* tree, int checkColumn,
              std::function<void(QTreeWidgetItem*)> cannot = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_tree;
    int m_column;
    std::function<void(QTreeWidgetItem*)> m_cannot;
};
