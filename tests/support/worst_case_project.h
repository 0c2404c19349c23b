// The largest input the program accepts, typed into the load dialogs as a user would: five spans, the
// pattern combinations, G, Q1 and Q2 each with uniform and two trapezoidal loads on every span, ten point
// loads and six moment loads, a welded singly symmetric I in S355 and the buckling check on with restraint
// points. Shared by the benchmark of one recalculation and the tests.
#pragma once

// Resets the model and the windows and enters the project, ready for Recalculate_all, on a system whose
// decimal mark is `decimal_mark` (the loads are typed with it; the caller restores the mark). False when
// the material table cannot be read from the build's data folder.
[[nodiscard]] bool Enter_worst_case_project(char decimal_mark = '.');
