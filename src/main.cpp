// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frame/windowframe.h"
#include "windows/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wyndlet"));
    // Wayland desktops match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(WYNDLET_APP_ID));
    useUiFontInApplication();

    auto *current = new MainWindow;
    current->setAttribute(Qt::WA_DeleteOnClose);
    current->show();
    const int status = QApplication::exec();

    // Exit leaves its windows hidden, not closed: they go now, without any
    // closing step. Dialogs owned by a window go with it.
    QWidgetList windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows << window;
    }
    qDeleteAll(windows);
    return status;
}
