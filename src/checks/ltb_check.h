// Entry of the lateral-torsional buckling check of one span in one load combination: per flange, whether
// it is compressed anywhere, and the procedure that checks it.
#pragma once

// Pass 1 checks the bottom flange (compressed by M > 0), pass 2 the top flange (M < 0). Sets `ltb_pass`,
// `span_no_positive_moment` and `span_no_negative_moment`, and the buckling results of the flanges checked.
void Ltb_check_span(int span, int combination);

// The span carries a load of G, Q1 or Q2, or its self-weight: its buckling check is that of a loaded span.
bool Span_carries_transverse_load(int span);

// How the input's holds of a flange enter its check. A span between two supports checks a flange held at
// restraint points segment by segment, each segment between forks, and leaves a flange held all along
// unchecked. A cantilever or an overhang buckles turning about a held flange, its free end swinging: a hold
// of one flange does not stop the twist, so each of its flanges is checked with the load factor of its model,
// the holds held in the model, held or not.
bool Flange_checked_in_segments(int span, bool bottom);
bool Flange_held_unchecked(int span, bool bottom);

// The restraint segment whose check governs a flange in `combination`, numbered 1 to restraint points + 1
// from the span's start; 0 where the flange is not checked in segments or its check found none (nothing
// compresses it there), so that no output names a segment the span does not have.
int Governing_segment(int span, bool bottom, int combination);
