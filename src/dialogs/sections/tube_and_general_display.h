// The display procedures of the circular tube (p31) and of the general section (p41). Writing into a dialog
// that is not loaded loads it hidden; ticks made here run no handler of the dialog.
#pragma once

// d and t with one decimal; tube_hot_finished 1 ticks opthot ("Hot finished"), 0 optcold ("Cold formed").
void Show_dimensions_tube();
// The tube's own class (tube_class), its properties and the two resistances.
void Show_properties_tube();

// The general section has no property display: its dialog shows what the user entered, the identification
// as its seven characters without the blanks that pad them, and the class option, opMy1 ("1-2") for option
// 1 and opMy3 ("3") for any other.
void Show_dimensions_general();
