// The family drawings of the dimension-entry dialogs, registered by name for pic1 of each dialog.
#pragma once

// pic21, the doubly symmetric welded I, and pic22, the singly symmetric one.
void Register_dimension_entry_drawings();
