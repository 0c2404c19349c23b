// The support buttons in the beam sketch and the support-type lists under it, placed for the current
// number of supported nodes (span_count + 1) whenever the spans change.
#pragma once

// Where the drawn spans of the beam sketch start and where the support buttons stand, in the sketch's user
// scale: the same at start-up, after Open and after a span-count change, so the buttons never move up or
// down by themselves.
constexpr float sketch_span_margin = 3.0f;
constexpr float support_button_top = 30.0f;

// Cmd_start at (left, top) and Cmd_end past the drawn spans, in the sketch's user scale: left plus the sum
// over the spans of (sketch_span_width - 2.5), each partial sum a Single; at `left` when
// n_supported_nodes is not 2 to 6. Both buttons end visible.
void Place_support_buttons(float left, float top);

// The Left values of lst_opplegg_start and lst_opplegg_end from the width `width` of Frafelt (twips); the
// end list's place follows n_supported_nodes and is kept for any other count. Both lists end hidden: each
// support button shows its own.
void Place_support_type_lists(float width);
