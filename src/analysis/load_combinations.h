// The run of all load combinations against the prepared stiffness: which load case acts on which spans,
// one load-case pass per case (solve, combine, envelope, write), the single combination (type 1) and the
// pattern combinations (type 2: G and Q2 on every span, Q1 on the spans of each pattern).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

void Clear_case_results();
void Clear_combination();
void Clear_envelopes();

// One load-case pass for the load case whose load part is in place: assemble and solve, end forces,
// shear, moment and deflection of every span, superposition and envelopes, then the scratch records
// (geometry after the passes of combination 1, record k after every pass). False when a scratch file
// cannot be written or a value of the combination is not finite; the run then ends there.
[[nodiscard]] bool Analyse_load_case(const std::string& key, int16_t& k);
// G on every span, then Q2 on every span, each as one pass.
[[nodiscard]] bool Combine_g_and_q2(int16_t k);

// The pattern combinations of a beam of `spans` spans (2 to 5): their number (4, 8, 13 or 17; 1 for any
// other span count, which has the single combination only), and the spans that carry Q1 in combination k,
// in the order their loads are added (which the load vector's sums follow). Combination 1 is G and Q2
// alone; a k outside the combinations has no span. The run and the window that explains the patterns
// both read this table: row k - 1 of the window is combination k.
int16_t Pattern_combination_count(int16_t spans);
const std::vector<int16_t>& Pattern_q1_spans(int16_t spans, int16_t k);
// Q1 acts on `span` in combination k of this run: on every span in the single combination (a beam of one
// span has no other), on the spans of pattern k in the pattern combinations.
bool Q1_acts_on_span(int16_t k, int16_t span);
// Q1 on the given spans, in that order, then the pass "Nytt".
[[nodiscard]] bool Add_q1_spans(int16_t k, const std::vector<int16_t>& spans);

// Both runs are false when a combination cannot be written or an envelope is not finite: no result of the
// run may then be shown.
// Load-combination type 2: 4, 8, 13 or 17 combinations for 2 to 5 spans; one span runs the single one.
[[nodiscard]] bool Run_pattern_combinations();
// Load-combination type 1: G, Q1 and Q2 on every span, one combination, envelopes by copy.
[[nodiscard]] bool Run_single_combination();
// Single combination: the results of every span and their superposition, then the reactions.
void Combine_load_case_all_spans(const std::string& key);
