// The beam sketch of the main window.
#include "diagrams/beam_sketch.h"

#include "model/model.h"

namespace {
// Every span gets a fifth of the width between the margins, whatever the span count, so the sketch keeps
// its scale when spans are added.
float equal_span_width(float margin)
{
    const float between_margins = 100.0f - 2.0f * margin;
    return between_margins / 5.0f;
}
}

void Set_equal_span_widths(float margin)
{
    const float width = equal_span_width(margin);
    for (int s = 1; s <= span_count; ++s)
        sketch_span_width[s] = width;
}

void Draw_beam_sketch(Picture& picture, float& margin, float& base_y)
{
    base_y = base_y - 5.0f;
    const float width = equal_span_width(margin);
    for (int s = 1; s <= max_spans; ++s)
        sketch_span_width[s] = width;
    for (int s = 1; s <= span_count; ++s) {
        const double x_start = margin + (s - 1) * static_cast<double>(width);
        picture.line(x_start, base_y, x_start + width, base_y, color_black);
    }
}
