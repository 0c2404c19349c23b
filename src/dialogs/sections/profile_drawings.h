// The drawings that the section dialogs show beside their dimension column and the report prints: a member
// of the family in its true proportions, its dimensions lettered as the column's captions, and the axes y
// and z. One layout per shape, each setting its own scale (twips of the 3405 x 3420 design) and drawing.
#pragma once
#include "dialogs/sections/typical_members.h"
#include "platform/picture.h"

// An I section lettered h, b, tw, tf and r (the root radius).
void Draw_i_section_drawing(Picture& p, const I_shape& s);
// A channel lettered h, b, tw, tf, et and es (from the back of the web to the centroid's axis z and to the
// shear centre behind the web), and its radii: "r" alone, or "r1" at the root and "r2" at the toe.
enum class Channel_radii { root_only, root_and_toe };
void Draw_channel_drawing(Picture& p, const Channel_member& m, Channel_radii radii);
// The box with unequal flanges lettered b1, b2, c (from the top flange's edge to the web's outer face), tw,
// tf1, tf2, h and ez (the centroid's height above the bottom face); with the marks, t at the top flange and b
// at the bottom flange too.
enum class Fibre_marks { none, top_and_bottom };
void Draw_unequal_box_drawing(Picture& p, const Box_shape& s, Fibre_marks marks = Fibre_marks::none);
// A hollow section lettered h (the vertical side, also of a tube lying on its long side), b, t (the wall) and
// r (the outer corner radius); the inner corners are rounded with r - t.
void Draw_hollow_drawing(Picture& p, double h, double b, double t, double r);

// The welded I sections on their own card: plates in pale yellow. The doubly symmetric I (b, tf, tw, h and
// the axes through its centre); the singly symmetric I with its upper flange b1 x tf1 marked t, its lower
// flange b2 x tf2 marked b, the web tw, h, the shear centre sc at zs from the y axis and ez, the height of
// the y axis above the lower face. Only the top and bottom flanges of `s` are read, not its radii.
void Draw_welded_i_drawing(Picture& p, const I_shape& s);
void Draw_mono_i_drawing(Picture& p, const I_shape& s);
// The welded box with equal flanges on the same card: its plates lettered b, h, tw and tf.
void Draw_welded_box_drawing(Picture& p, const Box_shape& s);
// The same box as its dialog letters it: a too, from a flange's edge to the outer face of the web under it
// (the set-in c of `s`).
void Draw_welded_box_set_in_drawing(Picture& p, const Box_shape& s);
