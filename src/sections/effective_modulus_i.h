// Effective section modulus Weff,y of the doubly symmetric I sections (rolled I and H, INP, welded I, British
// I series) with a slender compression flange or web, by the plate rules of plate_buckling.h.
#pragma once

// Sets sec_weff_y from sec_h, sec_tf, sec_tw, sec_r, sec_c, sec_d, sec_area, sec_iy and sec_eps. One pass:
// the compression flange is reduced first, the web's stress ratio comes from the section with the reduced
// flange and the gross web, and that ratio is not recomputed. Does nothing for a section marked invalid;
// marks it invalid when epsilon is not positive or no part of the web's straight part is in compression.
void Effective_modulus_I();
