#include "window/StatusLabel.h"

#include <QFontMetrics>

void StatusLabel::SetStatus(const QString& text) {
    m_status = text;
    Show();
}

// However long the text, the label asks for no width of its own: the window's size decides.
QSize StatusLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Show();
}

void StatusLabel::Show() {
    const QString shown =
        fontMetrics().elidedText(m_status, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == m_status ? QString() : m_status);
}
