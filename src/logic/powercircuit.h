// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/windingdesign.h"

class WindingForm;

// Designs a transformer with two separate windings on the selected core: for
// each winding the inductance whose reactance at the lowest usable frequency is
// four times its impedance, and the turns that give it.
// Gives the design as computed, unrounded.
// Throws CalcFailure at the failing step; what earlier steps wrote stays.
WindingDesign computePowerCircuit(WindingForm &form);
