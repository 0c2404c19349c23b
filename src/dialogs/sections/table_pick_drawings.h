// The family drawings of the table-pick dialogs, registered under the names the dialogs show them by: the
// rolled I and H sections `pic01` HEA to `pic04` IPE, the channel `pic05` UPE, the hollow sections `pic06`
// to `pic09` and the rectangular ones lying on their long side, `pic07_90` and `pic09_90`; and the turn
// symbol of the rectangular tubes' button `cbuttbucklingy`. Each drawing is a typical member of the family
// drawn by the section drawings' layouts (profile_drawings.h); the report paints the same routines.
#pragma once

// Registers the group by name; again, it registers nothing new.
void Register_table_pick_drawings();
