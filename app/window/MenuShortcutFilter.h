#pragma once

// Lets the menu's shortcuts win over the focused widget. A line editor claims keys such as
// Ctrl+Insert or Ctrl+Delete for itself; this filter refuses that claim for the menu's own
// keys, so the command runs whichever widget has the focus.

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

class MenuShortcutFilter : public QObject {
    Q_OBJECT
public:
    MenuShortcutFilter(const QList<QAction*>& actions, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> m_actions;
};
