// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a window that shows any text: the bare window with one label.
// The first text drawn loads the font system (fontconfig's configuration and
// font list), which the bare window never does.

#include "firstframe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    const double mainMs = millisecondsSinceStart();
    QApplication app(argc, argv);
    const double applicationMs = millisecondsSinceStart();
    QApplication::setApplicationName(QStringLiteral("Label"));

    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Label"));
    window->resize(455, 291);
    auto *label = new QLabel(QStringLiteral("Primary Impedance (Antenna)"), window);
    label->move(8, 8);
    new FirstFrameReport(window, mainMs, applicationMs, millisecondsSinceStart());
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
