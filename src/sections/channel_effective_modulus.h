// Effective section modulus Weff,y of the channels bent about their strong axis: parallel-flange channels
// (UPE, PFC) and sloping-flange channels (UNP, CH), by the plate rules of plate_buckling.h. A channel flange
// has one outstand of width c where an I flange has two.
#pragma once

// Parallel flanges: the flange outstand by the outstand rule (limit 0.748), the web by its stress ratio;
// the compressed web depth bc starts tf + r below the compressed fibre. Sets sec_weff_y from sec_h, sec_tf,
// sec_tw, sec_r, sec_c, sec_d, sec_area, sec_iy and sec_eps. Does nothing for a section marked invalid;
// marks it invalid when epsilon is not positive or no part of the web is in compression.
void Effective_modulus_channel_UPE();

// Sloping flanges: the flange and the web by the internal-plate limit 0.673, the web's k_sigma always by
// 7.81 - 6.29 psi + 9.78 psi^2; bc starts at the flange (tf below the compressed fibre) and psi is taken over
// hw = sec_hw, the web slenderness over d = sec_d. Otherwise as Effective_modulus_channel_UPE.
void Effective_modulus_channel_UNP();
