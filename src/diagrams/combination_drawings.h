// The drawings that explain the load combinations: rows of span blocks for G, Q1 and Q2 over the span axis
// with the span numbers, for the pattern combinations (one Q1 row per combination with Q1) and for the
// single combination (G, Q1 and Q2 each on every span). They read `span_count` and `language_code` only.
//
// Coordinates are the picture's user units, y upwards; a block row is given by the bottom of its blocks.
#pragma once
#include <cstdint>

#include "platform/picture.h"

// The pattern window by span count: the width of a span's block and the factors of the window's layout at
// activation (window height of the main window's height, frame height and top of the window's height,
// picture height and top of the frame's height, the OK button's gap below the picture in twips).
struct Pattern_layout {
    float block_width;
    float window_height;
    float frame_height;
    float frame_top;
    float picture_height;
    float picture_top;
    float ok_gap;
};
// nullptr for a span count outside 2 to 5, which has no pattern drawing.
const Pattern_layout* Pattern_layout_of(int16_t spans);

// The whole pattern explanation on `picture` for the current span count (2 to 5): lays out the pattern
// window for it (Layout_pattern_window) and gives the picture the user scale that holds the whole drawing
// (left 0, top 100, right max(100, right end of the blocks + 2), bottom min(0, axis - 4)). The picture is
// not cleared. Any other span count draws nothing and leaves the window as it is.
void Draw_pattern_combinations(Picture& picture);
// The two introduction lines at the current position and font: the second one on the next text line, from
// x 1.
void Write_pattern_intro(Picture& picture);
// `count` boxes side by side from (x, y), each `width` x `height`, outlined in black and filled by the
// picture's fill style and colour, which the caller sets; nothing for a count below 1.
void Draw_span_blocks(Picture& picture, float x, float y, int16_t count, float width, float height);

// The single-combination explanation on `picture` for the current span count (1 to 5). The picture is not
// cleared; its scale is the caller's (0, 100, 100, 0).
void Draw_single_combination(Picture& picture);
// The width of a span's block there: 70 for one span (27 to 97), 35, 23.3, 18, 14 for two to five; 0 for
// any other count.
float Single_combination_block_width(int16_t spans);
