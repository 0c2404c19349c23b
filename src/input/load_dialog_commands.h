// The OK command of the three load dialogs: close the gaps between the rows, read all three cases, keep
// the dialog on screen when a row was refused, and recalculate.
#pragma once

#include "input/load_grids.h"

// Compacts the dialog's rows, clears the load diagrams and the conflict flags of the last reading, reads
// G, Q1 and Q2, shows the dialog when the reading refused a row (in any case) and hides it otherwise, and
// recalculates unless a row was refused or `busy` is set.
void Load_dialog_ok(Load_case load_case);
