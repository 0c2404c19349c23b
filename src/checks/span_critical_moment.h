// The elastic critical moment of a loaded span between its two supports (not a cantilever) in the
// combination read back, by the buckling solver: the span alone, its moments and loads as the analysis gave
// them, each load at its height. The factor tables of loaded spans read a continuous span's moment diagram
// as if the span's own load had made it, which it does not where the neighbouring spans load the supports.
#pragma once

#include "checks/span_buckling_model.h"

// Mcr (N mm) of span `span` in combination `combination` for the buckling-length factor k of the flange
// (pass code `flange`: 1 bottom, 2 top): the solver's load factor times the flange's design moment (kNm,
// the moment it is checked with). The combination says which moment loads act on the span.
//   k = 1        forks at both supports (lateral displacement and twist held, lateral bending and warping
//                free);
//   k = 0.5      lateral bending and warping held at both supports as well (warping only where Iw > 0);
//   0.5 < k < 1  the equivalent factor C1e = Mcr / M0(Le) of those two, M0(Le) the three-factor Mcr over Le
//                with C1 = 1, C2 = 0 and C3 `c3` (the mono-symmetry term of the flange): C1e(k) = C1e(1) -
//                (C1e(1) - C1e(0.5)) (1 - k) / 0.5, Mcr = C1e(k) M0(k L);
//   k > 1        forks, the span k times as long under the same moment diagram (line loads / k^2, point
//                loads / k), as the three-factor formula reads k L.
// `status` failed: no Mcr can be formed (the span cannot be verified).
Eigen_mcr Span_critical_moment(int span, int combination, float k, float c3, int flange, float design_moment);

// Mcr (N mm) of a flange of a span that takes its Mcr from the solver: a cantilever span as modelled for it
// (k does not enter), any other span alone between its supports with the flange's k, as above, and with k 1
// or above at most the Mcr of the overhang's model that takes the span whole.
Eigen_mcr Flange_critical_moment(int span, int combination, float k, float c3, int flange, float design_moment);

// The C1 that gives `solved`'s Mcr by the three-factor formula over `length` m with C2 = 0 and C3 `c3` (the
// figure shown for a solved span, which the rest of the check's chain takes as it takes a table's). False
// when no Mcr was formed.
[[nodiscard]] bool Equivalent_c1(const Eigen_mcr& solved, float length, float c3, int flange, float& c1);
