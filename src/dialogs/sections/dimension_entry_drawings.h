// The family drawings of the dimension-entry dialogs, registered by name for pic1 of each dialog.
#pragma once

// pic21, the doubly symmetric welded I, pic22, the singly symmetric one, pic31, the tube, and pic41, the
// general section.
void Register_dimension_entry_drawings();
