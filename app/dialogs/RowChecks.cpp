#include "dialogs/RowChecks.h"

#include <QKeyEvent>
#include <QTreeWidget>

RowChecks::RowChecks(QTreeWidget* tree, int checkColumn,
                     std::function<void(QTreeWidgetItem*)> cannot)
    : QObject(tree), m_tree(tree), m_column(checkColumn), m_cannot(std::move(cannot)) {
    tree->installEventFilter(this);
}

bool RowChecks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_Space ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return QObject::eventFilter(watched, event);
    QTreeWidgetItem* row = m_tree->currentItem();
    while (row && row->parent())
        row = row->parent();
    if (!row)
        return false;
    if (row->flags() & Qt::ItemIsUserCheckable)
        row->setCheckState(m_column,
                           row->checkState(m_column) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    else if (m_cannot)
        m_cannot(row);
    return true;
}
