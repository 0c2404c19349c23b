// The results window on screen.
#pragma once

// Registers the window with the window service: built from its control table, with a fixed border and only
// the close box; every activation fills it.
void Register_results_grid_window();
