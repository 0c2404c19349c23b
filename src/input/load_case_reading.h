// Reading the three load cases from their dialogs into the load lists, the no-load flags and the
// load-combination options that follow from them, and the input guard of the recalculation.
#pragma once
#include "model/loads.h"
#include "platform/picture.h"

// Rebuilds every load list from the dialogs, in the order G, Q1, Q2. A refused row stops the reading with
// load_input_error set and that case's dialog shown, and leaves results_current False (the results on screen
// are not those of the loads the dialogs hold); callers test load_input_error afterwards. A complete
// reading sets no_loads and, when G or Q1 has no load, forces load-combination type 1.
void Read_all_load_cases();

// The case readers: the four kind readers of the case (uniform, trapezoidal, point, moment), then the
// tidying of the analysis points and the case's load diagram. Read_load_case_g starts a reading by
// clearing load_input_error; the Q1 and Q2 readers run only after it succeeded.
void Read_load_case_g();
void Read_load_case_q1();
void Read_load_case_q2();

// The case's load diagram as the main window shows it, on a picture cleared before: G over its beam.
void Draw_load_case_picture(Picture& picture, Load_case load_case);

// Sets `flag` when the supports leave the beam unstable, a span length is missing or no case has a load,
// and clears it otherwise; returns it.
bool Check_input_errors(bool& flag);
