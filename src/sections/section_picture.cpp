// Which icon each family shows: by type, and by the subtype, the turned tube, the larger flange, the weld
// distance a or the flange-loading option where the family has two pictures.
#include "sections/section_picture.h"

#include "model/section_input.h"
#include "platform/windows.h"

std::optional<std::string> Section_icon_name()
{
    switch (section_type) {
    case 1:
    case 2:
    case 3:
        return "pic_hea";
    case 4:
        return "pic_ipe";
    case 5:
        return "pic_upe";
    case 6:
    case 8:
        return "pic_shs";
    case 7:
    case 9:
        return rhs_upright == 1 ? "pic_rhs" : "pic_rhsw";
    case 15:
        return "pic_inp";
    case 16:
        return "pic_unp";
    case 21:
    case 41:
        return "pic_i";
    case 22:
        return mono_i_b1 > mono_i_b2 ? "pic_it" : "pic_ib";
    case 23:
        return box_a != 0 ? "pic_box" : "pic_box_1";
    case 24:
        return hsq_flange_load_option == 1 ? "pic_hsq1" : "pic_hsq1L";
    case 25:
        return hsq_flange_load_option == 1 ? "pic_hsq2" : "pic_hsq2L";
    case 27:
        return "pic_box2";
    case 31:
        return "pic_tube";
    case 101:
        switch (british_u_subtype) {
        case 1:
            return "pic_ub";
        case 2:
            return "pic_uc";
        case 3:
            return "pic_ubp";
        default:
            return std::nullopt;
        }
    case 102:
        return "pic_j";
    case 103:
        switch (british_c_subtype) {
        case 1:
            return "pic_pfc";
        case 2:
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
    if (auto icon = Section_icon_name())
        Main_form().set_icon("cmd_pic1a", *icon);
}
