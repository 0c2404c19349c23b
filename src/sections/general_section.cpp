// The general section given by its properties.
// Units: mm2, mm3, mm4, mm6; kNm (N mm / 1e6), kN (N / 1000).
#include "sections/general_section.h"

#include <cmath>

#include "model/annex_settings.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/windows.h"
#include "sections/mono_i_properties.h"
#include "sections/section_caption.h"
#include "sections/steel_strength.h"

namespace {
// Without a stored thickness the yield strength is that of plates up to 40 mm.
constexpr float thin_plate_thickness = 40.0f;
// The general section has no depth or width of its own; these stand in for the displays and checks.
constexpr float general_depth = 1000.0f;
constexpr float general_width = 300.0f;
}

void Load_general_profile()
{
    Clear_mono_symmetry_values();
    Set_section_caption("General profile");
    sec_valid = general_a > 0 && general_az > 0 && general_iy > 0 && general_iz > 0 && general_it > 0 &&
                general_iw >= 0 && general_wely > 0 && general_wply > 0;
    if (!sec_valid)
        return;
    sec_area = general_a;
    sec_iy = general_iy;
    sec_iz = general_iz;
    sec_it = general_it;
    sec_iw = general_iw;
    sec_wel_y = general_wely;
    sec_wpl_y = general_wply;
    sec_mass = static_cast<float>(static_cast<double>(steel_density) * general_a * 1e-6);
    sec_h = general_depth;
    sec_b = general_width;
    sec_class = general_class_option;
}

void General_profile_resistance()
{
    if (!sec_valid)
        return;
    // The thickness stored with the section governs fy like the plates of every other family: a section of
    // 60 mm plates in S355 has fy 335, not 355.
    sec_t_max = general_t > 0 ? general_t : thin_plate_thickness;
    if (!Set_steel_strength(steel_grade_index) || !(gamma_m0 > 0) || !(gamma_m1 > 0)) {
        sec_valid = false;
        return;
    }
    const double fy = steel_fy, g0 = gamma_m0;
    sec_w_used = sec_class != 1 || option_elastic_design != 0 ? sec_wel_y : sec_wpl_y;
    sec_my_rd = static_cast<float>(sec_w_used * fy / g0 / 1e6);
    general_my_rd = sec_my_rd;
    sec_my_rd_m1 = static_cast<float>(g0 * sec_my_rd / gamma_m1);
    // Az is used as typed: the dialog cannot tell a catalogue Av, which eta would overstate by up to 20 %,
    // from hw tw, where leaving eta out is on the safe side.
    sec_shear_area = general_az;
    sec_v_rd = static_cast<float>(static_cast<double>(sec_shear_area) * fy / (std::sqrt(3.0) * g0) / 1000);
    sec_vz_rd_shown = sec_v_rd;
}

void Fix_load_level_general_profile()
{
    Form& buckling = Window("frm_Zolm_EC3_vipping");
    for (const char* option : {"load1_level", "loadl2", "loadl3", "loadl4"})
        buckling.set_enabled(option, false);
    buckling.set_visible("Txt_zdist", false);
    buckling.set_enabled("Lbl_zdist", false);
    buckling.set_enabled("Lbl_loadlevel", false);

    Form& main = Main_form();
    main.set_visible("Pic_loadlevel1", false);
    main.set_visible("Pic_loadlevel3", false);
    main.set_visible("Pic_loadlevel4", false);
    main.set_visible("Pic_loadlevel2", true);
}
