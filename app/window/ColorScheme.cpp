#include "window/ColorScheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

namespace ColorScheme {

void Follow(QApplication& application) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) // the colour scheme is known from Qt 6.5 on
    const QString chosen = application.style()->name();
    if (chosen.compare(QStringLiteral("windowsvista"), Qt::CaseInsensitive) != 0)
        return; // the style draws the system's palette, dark or light
    const auto apply = [&application, chosen] {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        const QString wanted = dark ? QStringLiteral("fusion") : chosen;
        if (application.style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
            application.setStyle(QStyleFactory::create(wanted));
    };
    apply();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, &application,
                     apply);
#else
    (void)application;
#endif
}

} // namespace ColorScheme
