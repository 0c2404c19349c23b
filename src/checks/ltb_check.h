// Entry of the lateral-torsional buckling check of one span in one load combination: per flange, whether
// it is compressed anywhere, and the procedure that checks it.
#pragma once

// Pass 1 checks the bottom flange (compressed by M > 0), pass 2 the top flange (M < 0). Sets `ltb_pass`,
// `span_no_positive_moment` and `span_no_negative_moment`, and the buckling results of the flanges checked.
void Ltb_check_span(int span, int combination);

// The span carries a load of G, Q1 or Q2, or its self-weight: its buckling check is that of a loaded span.
bool Span_carries_transverse_load(int span);
