// The span lengths typed into the main window's boxes `Txtfelt(0..4)`: read, checked, stored in
// span_length and followed through. While a length is missing, negative, outside 0.001 to 1000 m or no
// number, span_input_error stays set, the box keeps the focus and nothing is recalculated.
#pragma once
#include <cstdint>

// Reads boxes 1..span_count in order. A box whose text is a length from 0.001 to 1000 m (both included)
// stores it and turns white; the first box that is empty, outside those bounds or no number sets
// span_input_error, takes the focus, shows its message and turns green, and the boxes after it are not
// read: "Length of span is missing" for an empty box and a length of 0, "Length of span must be positive"
// ("Feltlengden må være positiv") for one below 0, a message of its own for a length too long or too
// short, the type mismatch for text that is no number. Its span keeps the length it had. When every box
// is valid the point sets of the spans are rebuilt (equal divisions: 50, 50 for the analysis, 10 for the
// tables).
void Read_span_lengths();

// Read_span_lengths; when every box is valid, the load rows that no longer fit are trimmed, the loads read
// again and, unless busy or that reading failed (its message has been shown), one pass runs.
void Accept_span_lengths();

// Box `index` (0..4) was left. A text that is no number, a length below 0, or a length above 1000 m or
// below 0.001 m as typed (before any rounding), is refused with its message, the box kept as typed and the
// span's length kept. The box takes every key: a minus typed inside a length ("2-3") makes a text that
// is no number, which is refused as such, never a length the user did not type.
// Otherwise the box shows the number "0.000"; when that shown length is within the bounds and
// differs from span_length(index + 1) it is stored and the span's web stiffeners are reset before any pass runs
// (a length read again unchanged keeps them). Then Accept_span_lengths.
void Span_length_lost_focus(int16_t index);
