// The members these drawings show: proportions chosen to tell each case apart at a glance.
#include "report/report_section_drawings.h"

#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "platform/picture_registry.h"

namespace {
// h, b1, b2, tw, tf1, tf2: the upper flange narrower than the lower.
constexpr I_shape mono_i_wide_bottom{500, 160, 320, 14, 20, 30};
// h, b1, b2, c, tw, tf1, tf2, bottom flange's left edge; the flanges flush with the webs (a = 0).
constexpr Box_shape box_tall{500, 300, 300, 0, 12, 20, 20, -150};
constexpr Box_shape box_wide{300, 500, 500, 0, 12, 20, 20, -250};
constexpr Box_shape box_square{400, 400, 400, 0, 12, 20, 20, -200};

void mono_i_wide_bottom_drawing(Picture& p) { Draw_mono_i_drawing(p, mono_i_wide_bottom); }
void box_tall_drawing(Picture& p) { Draw_welded_box_drawing(p, box_tall); }
void box_wide_drawing(Picture& p) { Draw_welded_box_drawing(p, box_wide); }
void box_square_drawing(Picture& p) { Draw_welded_box_drawing(p, box_square); }
}

void Register_report_section_drawings()
{
    Register_picture("pic22a", mono_i_wide_bottom_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic23a", box_tall_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic23b", box_wide_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic23c", box_square_drawing, section_drawing_width, section_drawing_height);
}
