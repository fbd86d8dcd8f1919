#pragma once

#include <QPixmap>

// The 84 x 36 "Brellin" logo of the control box, drawn for the screen's pixel ratio.
QPixmap PaintBrellinLogo(qreal devicePixelRatio);
