// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the layout of every window as the scaling test compares it, under
// whatever scale factor the environment sets: "<window>\t<widget line>".

#include "scaledwindows.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);
    for (const QString &name : ScaledWindows::names()) {
        const auto window = ScaledWindows::create(name);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return 1;
        for (const QString &line : ScaledWindows::layout(window.get()))
            out << name << '\t' << line << '\n';
    }
    return 0;
}
