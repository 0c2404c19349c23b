// The per-span buckling and stiffener settings brought back to a known state when the spans change: all of
// them after a new span count, the web stiffeners of one span after a new length of it.
#pragma once
#include <cstdint>

// After a new span count (span_count and span_length already hold the new beam): every span 1..span_count
// gets the settings of a new span (weak end stiffeners, no web stiffeners at a spacing of the span length,
// k = 1.0 on both flanges with its option 2, no restraint points, no continuous restraint, manual C factors
// off); the typed C values, the load level, the design-moment choice and spans above the count keep theirs.
// Shows `cmd_detres`, the valid-diagram labels `Lbl_span_no` and `Lbl_ok` of spans 2..span_count and hides
// those of the spans beyond (the first span's stay as they are), computes the section of every span and
// displays it, and redraws the buckling sketch with its band at y0 = 36. No recalculation.
void Reset_span_buckling_settings();

// After the length of span index + 1 (`index` the 0-based index of its length box, 0..4) was typed: that
// span's web stiffeners off at a spacing of its stored length, the sketch redrawn at y0 = 30. Its end
// stiffener, restraints and k stay. No recalculation: the new spacing counts from the next one.
void Span_length_changed_stiffener(int16_t index);
