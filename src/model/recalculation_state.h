// What the central recalculation keeps between passes: the input-error result of its last check, the span
// count of the last complete pass, whether the results on screen are those of the current input, the guard
// that keeps passes from nesting, and the count of the passes run.
#pragma once
#include <cstdint>

struct Recalculation_state {
    bool any_input_error = false;
    int16_t span_count_last = 0;  // span_count at the end of the last complete pass
    // True after a complete pass; false after a pass that stopped and left the previous results standing,
    // so the windows, the detailed results and the report can tell current results from old ones.
    bool results_current = false;
    bool recalculation_running = false;
    bool recalculation_pending = false;  // a call arrived while a pass ran: one more pass follows it
    // Passes that ran since the program started (or the model was reset), a deferred pass and one that
    // stopped early included; a call that only asked for a deferred pass does not count.
    int recalculation_pass_count = 0;
    // The scratch-folder failure has been shown, and no pass has used the files without failure since.
    bool scratch_failure_shown = false;
};
extern Recalculation_state recalculation_state;

inline auto& any_input_error = recalculation_state.any_input_error;
inline auto& span_count_last = recalculation_state.span_count_last;
inline auto& results_current = recalculation_state.results_current;
inline auto& recalculation_running = recalculation_state.recalculation_running;
inline auto& recalculation_pending = recalculation_state.recalculation_pending;
inline auto& recalculation_pass_count = recalculation_state.recalculation_pass_count;
inline auto& scratch_failure_shown = recalculation_state.scratch_failure_shown;
