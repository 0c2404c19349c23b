// Which icon each family shows: by type, and by the subtype, the turned tube, the larger flange, the weld
// distance a or the flange-loading option where the family has two pictures.
#include "sections/section_picture.h"

#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/windows.h"

std::optional<std::string> Section_icon_name()
{
    switch (section_type) {
    case section_hea:
    case section_heb:
    case section_hem:
        return "pic_hea";
    case section_ipe:
        return "pic_ipe";
    case section_upe:
        return "pic_upe";
    case section_shs_hot:
    case section_cfshs:
        return "pic_shs";
    case section_rhs_hot:
    case section_cfrhs:
        // Only rhs_upright == 1 gives the upright picture; any other value, 0 included, gives the
        // wide one.
        return rhs_upright == 1 ? "pic_rhs" : "pic_rhsw";
    case section_inp:
        return "pic_inp";
    case section_unp:
        return "pic_unp";
    case section_welded_i:
    case section_general:
        return "pic_i";
    case section_mono_i:
        // Equal flanges (b1 == b2) give "pic_ib", the same picture as a larger second flange.
        return mono_i_b1 > mono_i_b2 ? "pic_it" : "pic_ib";
    case section_welded_box:
        // A zero overhang a, flanges flush with the webs, gives "pic_box_1".
        return box_a != 0 ? "pic_box" : "pic_box_1";
    case section_hat_box_equal:
        // Only option 1 gives the plain picture; any other value gives the "L" one.
        return hsq_flange_load_option == 1 ? "pic_hsq1" : "pic_hsq1L";
    case section_hat_box_unequal:
        return hsq_flange_load_option == 1 ? "pic_hsq2" : "pic_hsq2L";
    case section_box_unequal:
        return "pic_box2";
    case section_tube:
        return "pic_tube";
    case section_british_u:
        switch (british_u_subtype) {
        case british_ub:
            return "pic_ub";
        case british_uc:
            return "pic_uc";
        case british_ubp:
            return "pic_ubp";
        // A subtype outside the family gives no icon, so the button keeps the picture it had.
        default:
            return std::nullopt;
        }
    case section_british_j:
        return "pic_j";
    case section_british_c:
        switch (british_c_subtype) {
        case british_pfc:
            return "pic_pfc";
        case british_ch:
            return "pic_ch";
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

void Show_section_picture()
{
    // Nothing is set when there is no icon.
    if (auto icon = Section_icon_name())
        Main_form().set_icon("cmd_pic1a", *icon);
}
