// Every drawing and every window of the program on screen, registered by name once at start-up (and by the
// tests that show them all).
#pragma once

// The registered drawings: buckling, annex, profile, table-pick, dimension-entry and report section pictures.
void Register_program_pictures();
// The Qt builders of every window, the main window first.
void Register_program_windows();
