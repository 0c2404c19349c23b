// The one table that names the group's pictures.
#include "dialogs/sections/profile_pictures.h"

#include "dialogs/sections/profile_drawings.h"
#include "dialogs/sections/section_drawing_parts.h"
#include "dialogs/sections/section_icons.h"
#include "platform/picture_registry.h"

namespace {
struct Picture_entry {
    const char* name;
    Picture_drawing drawing;
};

const Picture_entry drawings[] = {
    {"pic15", Draw_inp_section},  {"pic16", Draw_unp_section}, {"picub", Draw_ub_section},
    {"picuc", Draw_uc_section},   {"picubp", Draw_ubp_section}, {"picj", Draw_j_section},
    {"picpfc", Draw_pfc_section}, {"picch", Draw_ch_section},   {"pic27", Draw_unequal_box_section},
};

const Picture_entry icons[] = {
    {"pic_hea", Draw_hea_icon},
    {"pic_ipe", Draw_ipe_icon},
    {"pic_upe", Draw_upe_icon},
    {"pic_shs", Draw_shs_icon},
    {"pic_rhs", Draw_rhs_icon},
    {"pic_rhsw", Draw_rhs_turned_icon},
    {"pic_inp", Draw_inp_icon},
    {"pic_unp", Draw_unp_icon},
    {"pic_i", Draw_welded_i_icon},
    {"pic_it", Draw_mono_i_wide_top_icon},
    {"pic_ib", Draw_mono_i_wide_bottom_icon},
    {"pic_box", Draw_box_icon},
    {"pic_box_1", Draw_flush_box_icon},
    {"pic_hsq1", Draw_hat_box_icon},
    {"pic_hsq1L", Draw_hat_box_loaded_icon},
    {"pic_hsq2", Draw_one_sided_hat_box_icon},
    {"pic_hsq2L", Draw_one_sided_hat_box_loaded_icon},
    {"pic_box2", Draw_unequal_box_icon},
    {"pic_tube", Draw_tube_icon},
    {"pic_ub", Draw_ub_icon},
    {"pic_uc", Draw_uc_icon},
    {"pic_ubp", Draw_ubp_icon},
    {"pic_j", Draw_j_icon},
    {"pic_pfc", Draw_pfc_icon},
    {"pic_ch", Draw_ch_icon},
};
}

void Register_profile_pictures()
{
    for (const Picture_entry& entry : drawings)
        Register_picture(entry.name, entry.drawing, section_drawing_width, section_drawing_height);
    for (const Picture_entry& entry : icons)
        Register_picture(entry.name, entry.drawing, section_icon_size, section_icon_size);
}
