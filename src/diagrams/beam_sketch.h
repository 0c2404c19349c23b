// The beam sketch of the main window: the spans along a baseline, in the picture's user scale
// (0..100 across, 0..100 up).
#pragma once
#include "platform/picture.h"

// Draws the sketch into `picture`. Lowers the caller's baseline by 5 and sets the drawn width of every
// span, `sketch_span_width`, to (100 - 2 x margin) / 5.
void Draw_beam_sketch(Picture& picture, float& margin, float& base_y);

// The drawn width of spans 1 to span_count := (100 - 2 x margin) / 5; wider spans keep theirs. Margin 3.0
// gives 18.8, the width the support buttons are placed by.
void Set_equal_span_widths(float margin);
