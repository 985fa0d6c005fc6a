// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WindingForm;

// Makes the core selected in the list the one that both computations use, and
// shows its AL value and the two advisories.
// Throws CalcFailure when the frequency field holds no number; the AL value of
// the new core is shown all the same.
void selectCore(WindingForm &form);
