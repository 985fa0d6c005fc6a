// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The info window "INFO2": a table of core materials with their frequency
// ranges, a sketch of good and bad ways to connect an antenna transformer, and
// the button that opens the configurations window.
class InfoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit InfoWindow(QWidget *parent = nullptr);
};
