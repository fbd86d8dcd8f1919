#include "window/MenuShortcutFilter.h"

#include <QAction>
#include <QKeyEvent>

MenuShortcutFilter::MenuShortcutFilter(const QList<QAction*>& actions, QObject* parent)
    : QObject(parent) {
    for (QAction* action : actions)
        m_actions.append(action);
}

bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Ctrl with the keypad's Insert is the same command as Ctrl+Insert.
    const QKeySequence pressed(
        QKeyCombination(keyEvent->modifiers() & ~Qt::KeypadModifier, Qt::Key(keyEvent->key())));
    for (const QPointer<QAction>& action : m_actions) {
        if (action && action->shortcuts().contains(pressed)) {
            event->ignore(); // unclaimed: the shortcut fires
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
