// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

struct WiringDiagram
{
    QString caption;   // "4:1"
    QString resource;  // the drawing, ":/diagrams/4-1.svg"
};

// The diagram of the configuration whose impedance ratio lies within 1 % of
// the given Zp/Zs.
std::optional<WiringDiagram> wiringDiagramForRatio(double ratio);

// The configurations window "Formpic": ten wiring diagrams of multifilar
// baluns and ununs, one a tab, opening on "6:1".
class ConfigurationsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigurationsWindow(QWidget *parent = nullptr);
};
