// The elastic critical moment of a cantilever span in the combination read back, by the buckling solver:
// no table of moment factors fits a span with a free end, whose load height and root matter most.
#pragma once

#include "checks/span_buckling_model.h"

enum class Cantilever_kind {
    none,      // not a cantilever span
    built_in,  // a single span between a fixed support "I" and a free end
    overhang,  // the first span after a free start or the last span before a free end
};

// The span's place in the beam, as the moment factors of loaded spans see it.
Cantilever_kind Cantilever_kind_of(int span);

// Mcr (N mm) of cantilever span `span` under the moments and loads of the combination read back (number
// `combination`, whose moment loads it takes for couples): the load factor of the solver times the flange's
// design moment (kNm, the moment it is checked with). A built-in cantilever has lateral displacement, lateral
// bending, twist and (when Iw > 0) warping held at its root. An overhang is modelled with its neighbouring
// span whole, with all of its loads, held in forks at both its supports (three spans free at both ends: the
// whole beam), so that the two buckle as one. Every flange the input holds, in the cantilever and in the spans
// its model takes, is held in the model: laterally at the flange, the twist left free. Loads act at the load
// level of the span, the self-weight at the centroid. `status` failed: no Mcr can be formed (the span cannot
// be verified).
Eigen_mcr Cantilever_critical_moment(int span, int combination, float design_moment);

// A span that an overhang's model takes whole buckles together with the overhang: the lower of `own` (its
// own Mcr, N mm, for the flange whose design moment is `design_moment` kNm) and the pair's load factor times
// that moment. `own` for every other span; failed where either cannot be formed.
Eigen_mcr Lower_with_overhang(int span, int combination, float design_moment, const Eigen_mcr& own);
