// The section icons of the family button cmd_pic1a: the outline of a member of the family, without letters,
// fitted into a square of 800 twips; the hat-shaped boxes also with the red arrows of the flange load on
// their ledges while the flange loading counts. One routine per shape, each setting its own scale.
#pragma once
#include "dialogs/sections/typical_members.h"
#include "platform/picture.h"

constexpr double section_icon_size = 800;  // twips, the button's size

void Draw_i_icon(Picture& p, const I_shape& s);
void Draw_channel_icon(Picture& p, const Channel_shape& s);
// Which ledges of a hat-shaped box carry the red arrow of the flange load.
enum class Ledge_loads { none, right, both };
void Draw_box_icon(Picture& p, const Box_shape& s, Ledge_loads loads);
// A hot-finished hollow section h high and b wide.
void Draw_hollow_icon(Picture& p, double h, double b, double t);
void Draw_tube_icon(Picture& p, double d, double t);
