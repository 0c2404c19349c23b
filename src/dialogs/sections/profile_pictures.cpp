// The one table that names the group's pictures and the member each shows.
#include "dialogs/sections/profile_pictures.h"

#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "dialogs/sections/section_icons.h"
#include "platform/picture_registry.h"

namespace {
// A registered picture is a routine of its own: one per shape and member.
template <const I_shape& S>
void i_drawing(Picture& p)
{
    // Each template parameter refers to a named member with static storage, so every instantiation
    // is a separate function with no state of its own, and a table row can store it as its
    // Picture_drawing.
    Draw_i_section_drawing(p, S);
}

template <const Channel_member& M, Channel_radii R>
void channel_drawing(Picture& p)
{
    Draw_channel_drawing(p, M, R);
}

template <const Box_shape& S>
void unequal_box_drawing(Picture& p)
{
    Draw_unequal_box_drawing(p, S);
}

template <const I_shape& S>
void i_icon(Picture& p)
{
    Draw_i_icon(p, S);
}

template <const Channel_member& M>
void channel_icon(Picture& p)
{
    // Only the member's shape reaches the icon. The full channel drawing above is given the whole
    // member.
    Draw_channel_icon(p, M.shape);
}

template <const Box_shape& S, Ledge_loads L>
void box_icon(Picture& p)
{
    Draw_box_icon(p, S, L);
}

// Standing as tabled, or turned by 90 degrees onto its long side.
template <const Hollow_member& M, bool turned>
void hollow_icon(Picture& p)
{
    // With turned true, b is passed where h goes and h where b goes, while the wall t stays the
    // same. pic_rhs and pic_rhsw are therefore the same member drawn both ways.
    Draw_hollow_icon(p, turned ? M.b : M.h, turned ? M.h : M.b, M.t);
}

void tube_icon(Picture& p)
{
    // No template here: the tube icon reads tube_d and tube_t each time it is drawn.
    Draw_tube_icon(p, tube_d, tube_t);
}

// name is the key under which the dialogs and the family button find the picture; drawing is the
// routine that paints it.
struct Picture_entry {
    const char* name;
    Picture_drawing drawing;
};

// Short aliases so the channel rows of the table stay readable.
constexpr auto one_radius = Channel_radii::root_only;
constexpr auto two_radii = Channel_radii::root_and_toe;

// A member can appear in both tables under different names, such as pic15 and pic_inp for inp_200.
// It is then registered twice, once at drawing size and once at icon size.
const Picture_entry drawings[] = {
    {"pic15", i_drawing<inp_200>},
    {"pic16", channel_drawing<unp_200, two_radii>},
    {"picub", i_drawing<ub_457x191x82>},
    {"picuc", i_drawing<uc_254x254x107>},
    {"picubp", i_drawing<ubp_305x305x110>},
    {"picj", i_drawing<j_203x152x52>},
    {"picpfc", channel_drawing<pfc_300x100x46, one_radius>},
    {"picch", channel_drawing<ch_229x76x26, two_radii>},
    {"pic27", unequal_box_drawing<box_unequal>},
};

const Picture_entry icons[] = {
    {"pic_hea", i_icon<hea_200>},
    {"pic_ipe", i_icon<ipe_300>},
    {"pic_upe", channel_icon<upe_200>},
    {"pic_shs", hollow_icon<shs_150x150x8, false>},
    {"pic_rhs", hollow_icon<rhs_200x100x8, false>},
    {"pic_rhsw", hollow_icon<rhs_200x100x8, true>},
    {"pic_inp", i_icon<inp_200>},
    {"pic_unp", channel_icon<unp_200>},
    {"pic_i", i_icon<welded_i>},
    {"pic_it", i_icon<welded_i_wide_top>},
    {"pic_ib", i_icon<welded_i_wide_bottom>},
    {"pic_box", box_icon<welded_box, Ledge_loads::none>},
    {"pic_box_1", box_icon<welded_box_flush, Ledge_loads::none>},
    {"pic_hsq1", box_icon<hat_box_equal, Ledge_loads::none>},
    {"pic_hsq1L", box_icon<hat_box_equal, Ledge_loads::both>},
    {"pic_hsq2", box_icon<hat_box_unequal, Ledge_loads::none>},
    {"pic_hsq2L", box_icon<hat_box_unequal, Ledge_loads::right>},
    {"pic_box2", box_icon<box_unequal, Ledge_loads::none>},
    {"pic_tube", tube_icon},
    {"pic_ub", i_icon<ub_457x191x82>},
    {"pic_uc", i_icon<uc_254x254x107>},
    {"pic_ubp", i_icon<ubp_305x305x110>},
    {"pic_j", i_icon<j_203x152x52>},
    {"pic_pfc", channel_icon<pfc_300x100x46>},
    {"pic_ch", channel_icon<ch_229x76x26>},
};
}

// Entries are registered in table order, drawings first and then icons.
void Register_profile_pictures()
{
    for (const Picture_entry& entry : drawings)
        Register_picture(entry.name, entry.drawing, section_drawing_width, section_drawing_height);
    // Every icon is square: section_icon_size serves as both its width and its height.
    for (const Picture_entry& entry : icons)
        Register_picture(entry.name, entry.drawing, section_icon_size, section_icon_size);
}
