// The four load levels of lateral-torsional buckling: an I section with its centroid and the load arrow at
// the top flange, at the centroid, at the bottom flange, or at a distance "z" from the centroid. Each sets
// its own scale, 700 twips wide and 560 (the first) or 550 high, and draws on a clear ground.
#pragma once
#include "platform/picture.h"

void Draw_load_at_top_flange(Picture& p);
void Draw_load_at_centroid(Picture& p);
void Draw_load_at_bottom_flange(Picture& p);
void Draw_load_at_distance_z(Picture& p);
