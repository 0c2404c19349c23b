// The window of the valid moment diagrams on screen: built from its control table, a fixed border with the
// close box, centred on the main window; the activation draws the page, OK and the close box unload it.
#pragma once

// Registers Frm_Zolm_EC3_Mom_acc with the windows on screen.
void Register_valid_diagrams_window();
