// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/windingdesign.h"

class WindingForm;

// Designs the one multifilar winding of an antenna transformer, sized for the
// geometric mean of the two impedances, and shows its turns.
// Gives the design as computed, unrounded.
// Throws CalcFailure at the failing step; what earlier steps wrote stays.
WindingDesign computeMultifilarWinding(WindingForm &form);
