// Lateral-torsional buckling of a flange with lateral restraint points, segment by segment: every segment
// in which the flange is compressed is checked like a span without transverse load between its end moments,
// with the buckling length k L / N; the segment with the largest utilisation governs (the lower-numbered
// of equal ones).
#pragma once

#include "model/ltb_state.h"

// Check of the bottom (flange 1) or top (flange 2) flange of `span` in `combination`; writes the governing
// segment's results at (span, combination) (its C1, C2 and C3 in the segment tables) and the diagram
// verdict in the main window's Lbl_ok.
void Ltb_restrained_bot(int span, int combination, int flange);
void Ltb_restrained_top(int span, int combination, int flange);

// True when any of flags(1) .. flags(count) is set.
bool Any_segment_checked(const Segment_flags& flags, int count);

// C1 and C3 of segment j from the moment factors of spans without transverse load, by psi(j) and k; a psi
// outside [-1, 1] leaves them unchanged.
void C1_c3_segments(int j, float k, const Segment_table& psi, Segment_table& c1, Segment_table& c3,
                    float psi_f);
// Mb,Rd of segment j (kNm) for the segment buckling length (m) and the load level zg (mm), whose term C2 zg
// vanishes for a segment without transverse load (C2 0); false when the section's values cannot form it.
[[nodiscard]] bool Mb_rd_segment(int flange, int j, float length, const Segment_table& c1,
                                 const Segment_table& c2, const Segment_table& c3, float zg,
                                 Segment_table& mb_rd);
