// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/catalogue.h"

#include <QtGlobal>

// A design as a computation found it, before any rounding for display: what
// the design check starts from.
struct WindingDesign
{
    enum class Kind { Power, Multifilar };

    Kind kind;
    qint16 position;               // of the core in the list, -1 when none was chosen
    float al;                      // the current AL the turns were computed with
    MaterialClass materialClass;
    double primaryImpedance;       // ohms
    double secondaryImpedance;     // ohms
    double frequency;              // lowest usable frequency, MHz
    double primaryTurns;           // power: the primary; multifilar: the one winding
    double secondaryTurns = 0;     // power only
};
