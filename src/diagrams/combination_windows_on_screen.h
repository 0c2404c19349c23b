// The two combination windows on screen: built from their control tables, a fixed border with the close
// box, opened centred on the main window; the activation draws, OK and the close box unload.
#pragma once

// Registers frm_B_comb1 and frm_B_comb2 with the windows on screen.
void Register_combination_windows();
