// The window of the dominant load `frm_B_dom_last` on screen: built from its table, no behaviour of its
// own; its close box unloads it.
#pragma once

void Register_dominant_load_window();
