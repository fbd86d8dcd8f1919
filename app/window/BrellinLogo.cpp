#include "window/BrellinLogo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap PaintBrellinLogo(qreal devicePixelRatio) {
    const QSize size(84, 36);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient plate(0, 0, 0, size.height());
    plate.setColorAt(0, QColor(0x2f, 0x6d, 0xb5));
    plate.setColorAt(1, QColor(0x15, 0x3e, 0x75));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);

    // A mast with two arcs of radio waves.
    QPen wave(QColor(0xff, 0xd0, 0x4a), 1.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wave);
    painter.setBrush(Qt::NoBrush);
    const QPointF mast(14, 14);
    painter.drawLine(mast, QPointF(14, 29));
    for (int ring = 1; ring <= 2; ++ring) {
        const qreal radius = 4.0 * ring;
        const QRectF box(mast.x() - radius, mast.y() - radius, 2 * radius, 2 * radius);
        painter.drawArc(box, 30 * 16, 120 * 16);
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(24, 0, size.width() - 26, size.height()), Qt::AlignCenter,
                     QStringLiteral("Brellin"));
    return pixmap;
}
