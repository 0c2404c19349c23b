// The members the dimension-entry drawings show: proportions chosen to show each plate clearly.
#include "dialogs/sections/dimension_entry_drawings.h"

#include "dialogs/sections/closed_section_pictures.h"
#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "dialogs/sections/tube_and_general_drawings.h"
#include "platform/picture_registry.h"

namespace {
// Equal flanges (b 260, tf 26) over a web of 16 keep the flange and web thicknesses far enough
// apart to be lettered separately.
void welded_i_drawing(Picture& p) { Draw_welded_i_drawing(p, {.h = 500, .b_top = 260, .b_bottom = 260, .tw = 16, .tf_top = 26, .tf_bottom = 26}); }
// A narrow top flange (140 by 24) over a wide, thicker bottom one (300 by 32) puts the centroid
// and the shear centre visibly below mid-depth.
void mono_i_drawing(Picture& p) { Draw_mono_i_drawing(p, {.h = 500, .b_top = 140, .b_bottom = 300, .tw = 16, .tf_top = 24, .tf_bottom = 32}); }
void tube_drawing(Picture& p) { Draw_tube_drawing(p, 300, 30); }
}

void Register_dimension_entry_drawings()
{
    // Each picture registered here gets the shared section-drawing size, so every pic1 filled from
    // this list is drawn on the same card.
    Register_picture("pic21", welded_i_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic22", mono_i_drawing, section_drawing_width, section_drawing_height);
    Register_closed_section_pictures();
    Register_picture("pic31", tube_drawing, section_drawing_width, section_drawing_height);
    Register_picture("pic41", Draw_general_drawing, section_drawing_width, section_drawing_height);
}
