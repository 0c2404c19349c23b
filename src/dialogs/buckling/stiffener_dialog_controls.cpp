// The stiffener dialog's controls. `Pic_web_stiff` lies on the dialog in front of its frame and holds the two
// web-stiffener buttons and the spacing row. The value labels keep their crossed names: `lbl_vb_2` shows the
// plastic resistance Vpl,z,Rd, `Lbl_vpl_2` the span's resistance Vb,z,Rd; `Lbl_vpl_nv` and `Lbl_vb_nv` stand
// across the rows of Vpl,z,Rd and Vb,z,Rd when their figure cannot be verified.
#include "dialogs/buckling/stiffener_dialog_controls.h"

#include <string>

#include "platform/form.h"

namespace {
Control_table build()
{
    using K = Control_kind;
    Control_table c;
    c.push_back({"fra_supp_stiff", K::frame, "", "", 105, 120, 4080, 1245, blue_caption});
    c.push_back({"oendstiff0", K::option, "fra_supp_stiff", "", 180, 315, 2850, 285, no_flags, "", 0});
    c.push_back({"oendstiff1", K::option, "fra_supp_stiff", "", 180, 720, 2850, 285, no_flags,
                 "Minimum two webstiffeners at the support", 1});
    c.push_back({"Picture", K::graphic_button, "fra_supp_stiff", "", 3150, 495, 540, 510, no_flags, "", 2});

    c.push_back({"fra_web_stiff", K::frame, "", "", 120, 1440, 4050, 2220, blue_caption});
    c.push_back({"Pic_web_stiff", K::picture, "", "", 240, 1680, 3735, 1935});
    c.push_back({"cmd_webstiff0", K::graphic_button, "Pic_web_stiff", "", 120, 0, 1485, 555, no_flags, "", 3});
    c.push_back({"cmd_webstiff1", K::graphic_button, "Pic_web_stiff", "", 120, 960, 1485, 780, no_flags, "", 4});
    c.push_back({"Label4", K::label, "Pic_web_stiff", "a =", 1800, 1230, 330, 255});
    c.push_back({"iweba", K::text, "Pic_web_stiff", "", 2160, 1200, 900, 285, right_aligned, "", 5});
    c.push_back({"Label1", K::label, "Pic_web_stiff", "mm", 3240, 1230, 400, 255});

    c.push_back({"fra_spanweb", K::frame, "", "", 4440, 120, 855, 2535, blue_caption});
    for (int i = 0; i <= 4; ++i)
        c.push_back({Control_name("Optspanweb", i), K::option, "fra_spanweb", std::to_string(i + 1), 240,
                     300.0 + 420 * i, 450, 330, no_flags, "", 6 + i});
    c.push_back({"Cmd_OK", K::button, "", "OK", 4440, 3240, 855, 375, no_flags, "", 11});

    c.push_back({"Fra_capasitet", K::frame, "", "", 240, 3840, 3975, 1095, blue_caption});
    const struct {
        const char* name;
        const char* caption;
        double left, width;
        unsigned flags;
    } columns[2][4] = {
        {{"Lbl_vpl_1", "Vpl,z,Rd =", 120, 900, no_flags},
         {"lbl_vb_2", "", 1050, 800, right_aligned},
         {"Lbl_kn_2", "kN", 1920, 300, no_flags},
         {"Lbl_plastikk", "", 2280, 1650, no_flags}},
        {{"Lbl_vb", "Vb,z,Rd =", 120, 900, no_flags},
         {"Lbl_vpl_2", "", 1050, 800, right_aligned},
         {"Lbl_kn_1", "kN", 1920, 300, no_flags},
         {"Lbl_actuell", "", 2280, 1650, no_flags}},
    };
    const double row_tops[2] = {360, 720};
    for (int row = 0; row < 2; ++row)
        for (const auto& column : columns[row])
            c.push_back({column.name, K::label, "Fra_capasitet", column.caption, column.left, row_tops[row],
                         column.width, 255, column.flags});
    // In place of a row's figure, unit and note while the figure cannot be verified.
    for (int row = 0; row < 2; ++row)
        c.push_back({row == 0 ? "Lbl_vpl_nv" : "Lbl_vb_nv", K::label, "Fra_capasitet", "", 1110, row_tops[row], 2820,
                     255, hidden});
    // Sized to its picture when the dialog is loaded, placed when it is shown.
    c.push_back({"picsupport", K::picture, "", "", 0, 0, 0, 0, hidden});
    return c;
}
}

const Control_table& Stiffener_dialog_controls()
{
    static const Control_table controls = build();
    return controls;
}

const std::vector<Caption_row>& Stiffener_dialog_language_captions()
{
    static const std::vector<Caption_row> captions = {
        {"oendstiff0", "Weak support stiffener", "Myk endestiver"},
        {"oendstiff1", "Stiff support stiffener", "Stiv endestiver"},
        {"fra_supp_stiff", "End support (EN 1993-1-5, ch.5.3)", "Endestivere (EN 1993-1-5, ch.5.3)"},
        {"fra_web_stiff", "Vertical web stiffener", "Vertikale steg stivere "},
        {"fra_spanweb", "Span no.", "Felt nr."},
        {"Fra_capasitet", "Capacity (EN 1993-1-5, ch 5.2-5.4)", "Kapasitet (EN 1993-1-5, ch 5.2-5.4)"},
        {"Lbl_plastikk", "(Plastic capacity)", "(Plastisk kapasitet)"},
        {"Lbl_actuell", "(Actual capacity)", "(Aktuelll kapasitet)"},
    };
    return captions;
}
