// "Remove all loads": empties every field of one load dialog and zeroes that case's lists and counts; the
// fields forget the values Open read into them.
#pragma once

// Clear_loads_g also sets load_input_error, so no recalculation runs before the user confirms with OK.
// Each clears its case's load diagram on the main window; none reads, hides or recalculates.
void Clear_loads_g();
void Clear_loads_q1();
void Clear_loads_q2();
