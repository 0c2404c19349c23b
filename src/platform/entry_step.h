// What an input field does when it gets the focus: the common entry step and the departures some fields
// make. Core data, so a dialog's field table can name it; the input field on screen carries it out.
#pragma once

enum class Entry_step {
    green_selected,         // turns green, its whole text selected: the common step
    green_selected_unless_busy,  // the common step, but nothing while the program is busy filling controls
    green_only,             // turns green; the text is not selected, the cursor stays where the click put it
    none,                   // neither colour nor selection change
};
