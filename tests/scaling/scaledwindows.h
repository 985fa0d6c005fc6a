// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/mainwindow.h"
#include "windows/configurationswindow.h"
#include "windows/infowindow.h"
#include "windows/widgets/rowtabcontrol.h"
#include "windows/weblinkwindow.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// Every window of the program, the configurations window once per tab, by the
// name of its screenshot.
namespace ScaledWindows {

inline QString tabName(const QString &caption)
{
    return QString(caption).replace(u':', u'-').replace(u'.', u'_');
}

inline QStringList names()
{
    QStringList names{QStringLiteral("main-window"), QStringLiteral("info-window"),
                      QStringLiteral("web-link-window")};
    ConfigurationsWindow configurations;
    const auto *tabs = configurations.findChild<RowTabControl *>();
    for (int index = 0; index < tabs->count(); ++index)
        names << QStringLiteral("configurations-") + tabName(tabs->tabText(index));
    return names;
}

inline std::unique_ptr<QWidget> create(const QString &name)
{
    if (name == u"main-window")
        return std::make_unique<MainWindow>();
    if (name == u"info-window")
        return std::make_unique<InfoWindow>();
    if (name == u"web-link-window")
        return std::make_unique<WebLinkWindow>();
    auto window = std::make_unique<ConfigurationsWindow>();
    auto *tabs = window->findChild<RowTabControl *>();
    for (int index = 0; index < tabs->count(); ++index) {
        if (name == QStringLiteral("configurations-") + tabName(tabs->tabText(index)))
            tabs->setCurrentIndex(index);
    }
    return window;
}

// Where each widget of the window stands, in logical pixels, or that it is
// hidden: one line per widget, in the order of creation.
inline QStringList layout(const QWidget *window)
{
    QStringList lines{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        if (!widget->isVisibleTo(window)) {
            lines << name + QStringLiteral(" hidden");
            continue;
        }
        const QPoint at = widget->mapTo(window, QPoint());
        lines << QStringLiteral("%1 %2,%3 %4x%5").arg(name).arg(at.x()).arg(at.y()).arg(widget->width()).arg(widget->height());
    }
    return lines;
}

} // namespace ScaledWindows
