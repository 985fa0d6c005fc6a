// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a Qt Widgets program that shows an empty window of the main
// window's size and does nothing else.

#include "firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const double mainMs = millisecondsSinceStart();
    QApplication app(argc, argv);
    const double applicationMs = millisecondsSinceStart();
    QApplication::setApplicationName(QStringLiteral("Bare"));

    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Bare"));
    window->resize(455, 291);
    new FirstFrameReport(window, mainMs, applicationMs, millisecondsSinceStart());
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
