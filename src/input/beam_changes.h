// What follows a new number of spans or new span lengths: the span-length boxes, the support buttons,
// lists and codes, the load-combination options, the load rows that no longer fit and the beam sketch.
// Nothing here shows a message or recalculates; the callers read the loads again and recalculate.
#pragma once
#include <cstdint>

// After span_count holds the new number (1 to 5). The project becomes a new, unsaved one; every support
// becomes simple; spans added beyond the count the beam had before this change get 3.0 m; the rows of
// spans that went are emptied in all three load dialogs. The count before the change is taken from
// n_nodes, not from span_count_last, which a pass that stopped early leaves stale. The option of the new
// count is chosen without running its click handler.
void Change_span_count();

// One span: Opt_loadcomb1 enabled with the focus, Opt_loadcomb2 and Cmd_loadcomb2 disabled. More spans:
// both options enabled, Cmd_loadcomb2 only under the pattern combinations (type 2). The type is kept.
void Enable_combination_options();

// The five span-length boxes emptied, enabled and white, those of spans 1..span_count shown with their
// lengths ("0.000"); spans beyond `previous_span_count` get 3.0 m first. Clears span_input_error.
void Reset_span_length_boxes(int16_t previous_span_count);

// Every node, the start and the end simple ("R"); the restraints rebuilt and support_error from them.
void Reset_supports_simple();

// New span lengths: the G and Q1 rows beyond them trimmed, the beam sketch redrawn.
void Span_lengths_changed();
