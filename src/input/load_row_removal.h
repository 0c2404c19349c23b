// Removing the load rows that a change of the beam leaves without a place: rows on spans that no longer
// exist, rows beyond a shortened span, and concentrated loads that a supported end now carries (those are
// named to the user). Only the dialogs' fields change; the callers rebuild the load lists by reading the
// cases again.
#pragma once
#include <string>
#include <vector>

#include "input/load_grids.h"

// Empties the row's span field and then runs the row-clearing rule on it, as the field's Change event does
// on screen, so that the rest of the row empties too (unless `busy`: the rule then leaves the values).
void Remove_load_row(Load_case load_case, Load_kind kind, int row);

// Every row of the twelve grids whose span number lies beyond span_count. A span text that is no number
// or lies outside 16 bits leaves its row alone, for the next reading to refuse.
void Clear_loads_beyond_span_count();

// The G and Q1 rows that a shorter span no longer holds: a point or moment at or beyond the span's end
// and a trapezoid starting there are removed; a trapezoid ending beyond it ends at the span's end ("0.000").
// The G point rows are visited only while the last reading found a G point load. Q2 rows stay for the Q2
// reader to refuse. Each row is judged by its own fields (span text, positions), never by a list element,
// which after a gap may belong to another row; a row whose span text is no number or names no span of
// the beam is left alone, as is a test whose position text is no number.
void Trim_loads_to_span_lengths();

// A load row that a new end support took away, as the user is told of it: its value and position as the
// row showed them, formatted as numbers are shown (the value as typed where it was no number).
struct Removed_load {
    Load_case load_case;
    Load_kind kind;  // point or moment
    int span;
    std::string value;     // kN, kNm
    std::string position;  // m from the start of the span
};

// The moment rows of one case within 0.01 m of a fixed end (span 1 from its start, the last span from its
// end); a one-span beam's rows take only the start test. Returns the rows removed, top down.
std::vector<Removed_load> Clear_moments_at_fixed_ends(Load_case load_case);
// The same for the point rows of one case at an end that is simple or fixed.
std::vector<Removed_load> Clear_point_loads_at_end_supports(Load_case load_case);
// After a new end support: the moment rows and then the point rows, each of G and then of Q1 (Q2 rows stay
// for its reader to refuse). Returns every row removed, in that order.
std::vector<Removed_load> Clear_loads_at_new_end_support();
// One information message, in the current language, naming every load in `removed`, so that a load never
// goes without a word; nothing when it is empty.
void Show_loads_removed_by_end_support(const std::vector<Removed_load>& removed);
