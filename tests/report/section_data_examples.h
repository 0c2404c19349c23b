// Sections of the section-data tests, on the recorded page and in PDF files alike.
#pragma once
#include "model/model.h"

// The general section's start-up properties (mm2, mm4, mm6, mm3).
inline void Use_general_start_up_values()
{
    general_a = 11000;
    general_az = 3000;
    general_ay = 8000;
    general_it = 8.0e6f;
    general_iy = 1.826e8f;
    general_iz = 6.3e7f;
    general_iw = 1.2e12f;
    general_wely = 1.3e6f;
    general_wply = 1.65e6f;
}

// The singly symmetric I 600x200/400x12.5x20/25: its dimensions and round properties. The centroid and
// shear-centre distances stay with each test, which picks them for the rounding it looks at; so do the
// classes and the resistances.

inline void Use_singly_symmetric_i_example()
{
    section_type = section_mono_i;
    mono_i_b1 = 200;
    mono_i_b2 = 400;
    sec_h = 600;
    sec_tw = 12.5f;
    sec_tf1 = 20;
    sec_tf2 = 25;
    sec_z_plastic = 95.6f;
    sec_mass = 166.1f;
    sec_surface = 2.4f;
    sec_area = 21163;
    sec_it = 2.7e6f;
    sec_iy = 1.4e9f;
    sec_iz = 1.467e8f;
    sec_iw = 4.1e12f;
    sec_wel_top = 3.6e6f;
    sec_wel_bot = 6.6e6f;
    sec_wpl_y = 5.1e6f;
}
