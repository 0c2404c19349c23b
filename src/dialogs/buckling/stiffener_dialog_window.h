// The stiffener dialog on screen: built from its control table, its options, buttons, picture and OK wired
// to the core handlers and the spacing box an input field. It has no close box; a close request does what
// OK does, every entry having been applied already.
#pragma once

// Registers the dialog with the window service.
void Register_stiffener_dialog();
