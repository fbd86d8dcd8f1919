#pragma once

// The status line's one text: shown whole where it fits, else shortened with "..." at its end,
// and then whole in its tool tip.

#include <QLabel>

class StatusLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void SetStatus(const QString& text);
    QString Status() const { return m_status; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show();

    QString m_status;
};
