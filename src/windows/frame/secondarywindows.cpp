// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frame/secondarywindows.h"

#include <QApplication>

void endProgram()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // exit(), unlike quit(), asks no window whether it may close.
    QCoreApplication::exit(0);
}
