// The current section: properties, class and resistances of the chosen section (single precision; mm, N/mm2,
// kNm, kN). Each family writes what it uses; values it does not compute keep what the previous section left.
#pragma once
#include <cstdint>
#include <string>

// Why a section whose stiffness is known cannot be verified.
enum class Unverified_reason : int16_t {
    none,
    thick_plate,    // a plate over the material table's last thickness, with a grade of the table
    class_4_tube,   // a circular tube in class 4: no effective section is computed for it
    no_strength,    // a yield strength, eta or partial factor that is not above zero
    no_resistance,  // the family's resistance steps could not form the section's resistance
};

struct Current_section_state {
    float sec_area = 0;
    float sec_b = 0;
    float sec_b1 = 0;
    float sec_b2 = 0;
    float sec_c = 0;
    float sec_c_bot = 0;
    float sec_c_bot_out = 0;
    float sec_c_top = 0;
    float sec_centroid_y = 0;
    float sec_centroid_z = 0;
    float sec_class = 0;
    float sec_class_botc = 0;
    float sec_class_flange = 0;
    float sec_class_topc = 0;
    float sec_class_web = 0;
    float sec_d = 0;
    float sec_eps = 0;
    float sec_es = 0;
    float sec_et = 0;
    float sec_h = 0;
    float sec_hw = 0;
    float sec_it = 0;
    float sec_iw = 0;
    float sec_iy = 0;
    float sec_iz = 0;
    float sec_mass = 0;
    float sec_meff_rd = 0;
    float sec_meff_rd_botc = 0;
    float sec_meff_rd_topc = 0;
    float sec_mel_rd = 0;
    float sec_mf_rd = 0;
    float sec_mpl_rd = 0;
    float sec_my_rd = 0;
    float sec_my_rd_botc = 0;
    float sec_my_rd_botc_m1 = 0;
    float sec_my_rd_m1 = 0;
    float sec_my_rd_topc = 0;
    float sec_my_rd_topc_m1 = 0;
    float sec_r = 0;
    float sec_r1 = 0;
    float sec_r2 = 0;
    float sec_shear_area = 0;
    float sec_surface = 0;
    float sec_t_max = 0;
    float sec_tf = 0;
    float sec_tf1 = 0;
    float sec_tf2 = 0;
    float sec_tw = 0;
    float sec_v_rd = 0;
    float sec_vpl_rd = 0;
    float sec_vz_rd_shown = 0;
    float sec_w_used = 0;
    float sec_w_used_botc = 0;
    float sec_w_used_topc = 0;
    float sec_weff_botc = 0;
    float sec_weff_botc_1 = 0;
    float sec_weff_botc_2 = 0;
    float sec_weff_topc = 0;
    float sec_weff_topc_1 = 0;
    float sec_weff_topc_2 = 0;
    float sec_weff_y = 0;
    float sec_wel_bot = 0;
    float sec_wel_top = 0;
    float sec_wel_y = 0;
    float sec_wel_z = 0;
    float sec_wpl_y = 0;
    float sec_wpl_z = 0;
    float sec_z_elastic = 0;
    float sec_z_plastic = 0;
    float sec_z_shear_centre = 0;
    float sec_zj_botc = 0;
    double sec_zj_topc = 0;  // the one double of the current section
    bool sec_valid = true;  // false: the plates or table row cannot form a section; spans are not verifiable
    // The section's own area, Iy and mass are known (the plates or the table row form a section of physical
    // size), so the beam can be analysed even where sec_valid is false and no check can be made.
    bool sec_stiffness_known = true;
    Unverified_reason sec_unverified_reason = Unverified_reason::none;  // set when sec_valid is false
    std::string sec_caption = "";  // designation shown in obeam
    float general_my_rd = 0;  // kNm, My,Rd of the general section
};
extern Current_section_state current_section_state;

inline auto& sec_area = current_section_state.sec_area;
inline auto& sec_b = current_section_state.sec_b;
inline auto& sec_b1 = current_section_state.sec_b1;
inline auto& sec_b2 = current_section_state.sec_b2;
inline auto& sec_c = current_section_state.sec_c;
inline auto& sec_c_bot = current_section_state.sec_c_bot;
inline auto& sec_c_bot_out = current_section_state.sec_c_bot_out;
inline auto& sec_c_top = current_section_state.sec_c_top;
inline auto& sec_centroid_y = current_section_state.sec_centroid_y;
inline auto& sec_centroid_z = current_section_state.sec_centroid_z;
inline auto& sec_class = current_section_state.sec_class;
inline auto& sec_class_botc = current_section_state.sec_class_botc;
inline auto& sec_class_flange = current_section_state.sec_class_flange;
inline auto& sec_class_topc = current_section_state.sec_class_topc;
inline auto& sec_class_web = current_section_state.sec_class_web;
inline auto& sec_d = current_section_state.sec_d;
inline auto& sec_eps = current_section_state.sec_eps;
inline auto& sec_es = current_section_state.sec_es;
inline auto& sec_et = current_section_state.sec_et;
inline auto& sec_h = current_section_state.sec_h;
inline auto& sec_hw = current_section_state.sec_hw;
inline auto& sec_it = current_section_state.sec_it;
inline auto& sec_iw = current_section_state.sec_iw;
inline auto& sec_iy = current_section_state.sec_iy;
inline auto& sec_iz = current_section_state.sec_iz;
inline auto& sec_mass = current_section_state.sec_mass;
inline auto& sec_meff_rd = current_section_state.sec_meff_rd;
inline auto& sec_meff_rd_botc = current_section_state.sec_meff_rd_botc;
inline auto& sec_meff_rd_topc = current_section_state.sec_meff_rd_topc;
inline auto& sec_mel_rd = current_section_state.sec_mel_rd;
inline auto& sec_mf_rd = current_section_state.sec_mf_rd;
inline auto& sec_mpl_rd = current_section_state.sec_mpl_rd;
inline auto& sec_my_rd = current_section_state.sec_my_rd;
inline auto& sec_my_rd_botc = current_section_state.sec_my_rd_botc;
inline auto& sec_my_rd_botc_m1 = current_section_state.sec_my_rd_botc_m1;
inline auto& sec_my_rd_m1 = current_section_state.sec_my_rd_m1;
inline auto& sec_my_rd_topc = current_section_state.sec_my_rd_topc;
inline auto& sec_my_rd_topc_m1 = current_section_state.sec_my_rd_topc_m1;
inline auto& sec_r = current_section_state.sec_r;
inline auto& sec_r1 = current_section_state.sec_r1;
inline auto& sec_r2 = current_section_state.sec_r2;
inline auto& sec_shear_area = current_section_state.sec_shear_area;
inline auto& sec_surface = current_section_state.sec_surface;
inline auto& sec_t_max = current_section_state.sec_t_max;
inline auto& sec_tf = current_section_state.sec_tf;
inline auto& sec_tf1 = current_section_state.sec_tf1;
inline auto& sec_tf2 = current_section_state.sec_tf2;
inline auto& sec_tw = current_section_state.sec_tw;
inline auto& sec_v_rd = current_section_state.sec_v_rd;
inline auto& sec_vpl_rd = current_section_state.sec_vpl_rd;
inline auto& sec_vz_rd_shown = current_section_state.sec_vz_rd_shown;
inline auto& sec_w_used = current_section_state.sec_w_used;
inline auto& sec_w_used_botc = current_section_state.sec_w_used_botc;
inline auto& sec_w_used_topc = current_section_state.sec_w_used_topc;
inline auto& sec_weff_botc = current_section_state.sec_weff_botc;
inline auto& sec_weff_botc_1 = current_section_state.sec_weff_botc_1;
inline auto& sec_weff_botc_2 = current_section_state.sec_weff_botc_2;
inline auto& sec_weff_topc = current_section_state.sec_weff_topc;
inline auto& sec_weff_topc_1 = current_section_state.sec_weff_topc_1;
inline auto& sec_weff_topc_2 = current_section_state.sec_weff_topc_2;
inline auto& sec_weff_y = current_section_state.sec_weff_y;
inline auto& sec_wel_bot = current_section_state.sec_wel_bot;
inline auto& sec_wel_top = current_section_state.sec_wel_top;
inline auto& sec_wel_y = current_section_state.sec_wel_y;
inline auto& sec_wel_z = current_section_state.sec_wel_z;
inline auto& sec_wpl_y = current_section_state.sec_wpl_y;
inline auto& sec_wpl_z = current_section_state.sec_wpl_z;
inline auto& sec_z_elastic = current_section_state.sec_z_elastic;
inline auto& sec_z_plastic = current_section_state.sec_z_plastic;
inline auto& sec_z_shear_centre = current_section_state.sec_z_shear_centre;
inline auto& sec_zj_botc = current_section_state.sec_zj_botc;
inline auto& sec_zj_topc = current_section_state.sec_zj_topc;
inline auto& sec_valid = current_section_state.sec_valid;
inline auto& sec_stiffness_known = current_section_state.sec_stiffness_known;
inline auto& sec_unverified_reason = current_section_state.sec_unverified_reason;
inline auto& sec_caption = current_section_state.sec_caption;
inline auto& general_my_rd = current_section_state.general_my_rd;
