// Places the steel part of the main window once at start-up (material, partial factors, section-check
// switches, the buckling summary, the restraint sketch and the utilisation table) and fills the steel-grade
// list from the material table.
#pragma once

// Runs after Lay_out_main_beam_part, whose places it builds on. False when the material table could not
// be read (the grade list is then empty); the start-up reports it with the other missing data files.
[[nodiscard]] bool Lay_out_main_steel_part();
