// The family drawings of the table-pick dialogs, registered under the names the dialogs show them by: the
// rolled I and H sections `pic01` to `pic04`, the channel `pic05`, the hollow sections `pic06` to `pic09`
// and the rectangular ones lying on their long side, `pic07_90` and `pic09_90`; and the turn symbol of the
// rectangular tubes' button `cbuttbucklingy`. Each drawing shows the section in blue on white inside a thin
// black border, its dimension lines named as the dialog names the values, and the axes y to the left and z
// downwards; none is to scale. The dialogs show them, and the report paints the same routines.
#pragma once

// The drawings' design size, about 227 by 228 pixels.
inline constexpr double table_pick_drawing_width_twips = 3405;
inline constexpr double table_pick_drawing_height_twips = 3420;

// Registers the group by name; again, it registers nothing new.
void Register_table_pick_drawings();
