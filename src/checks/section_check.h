// The section check along one span for one load combination: bending with the reduction for shear and
// shear with web shear buckling at every calculation point, the span's maxima overall and by the sign of
// the moment, the utilisations along the beam, and last the span's maxima stored for the combination.
#pragma once

// One routine per group of section families, each called with (span, combination).
void Section_check_span_p01(int span, int combination);  // types 1 to 5, 15, 16, 21, 101, 102, 103
void Section_check_span_p06(int span, int combination);  // types 6 to 9, 23
void Section_check_span_p22(int span, int combination);  // type 22
void Section_check_span_p24(int span, int combination);  // types 24, 25, 27
void Section_check_span_p31(int span, int combination);  // type 31
void Section_check_span_p41(int span, int combination);  // type 41

// Copies the four span-maximum records into the tables at (span, combination).
void Store_span_check_maxima(int span, int combination);
