// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wyndlet's start as its main() does it, up to the main window's first frame
// (the desktop file name, a string, left out).

#include "firstframe.h"

#include "windows/frame/windowframe.h"
#include "windows/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const double mainMs = millisecondsSinceStart();
    QApplication app(argc, argv);
    const double applicationMs = millisecondsSinceStart();
    QApplication::setApplicationName(QStringLiteral("Wyndlet"));
    useUiFontInApplication();

    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    new FirstFrameReport(window, mainMs, applicationMs, millisecondsSinceStart());
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
