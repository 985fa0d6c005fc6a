#pragma once

class WindingForm;

// Designs the one multifilar winding of an antenna transformer, sized for the
// geometric mean of the two impedances, and shows its turns.
// Throws CalcFailure at the failing step; what earlier steps wrote stays.
void computeMultifilarWinding(WindingForm &form);
