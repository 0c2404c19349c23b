// The central recalculation: every input change ends here, and one synchronous pass brings the captions,
// the annex factors, the stiffness analysis and the main window's result controls up to date.
//
// It calls upward by design: the pass is the program's one road from input to results, so it runs the
// main window's caption procedures and title (app), rereads the load dialogs (input), computes the section
// and shows it in its dialog (sections), runs the code check (checks) and redraws the result diagrams
// (diagrams). Two other calls go upward on the same road: the beam's supports redraw the beam sketch
// (beam_supports.cpp to diagrams/beam_sketch), and the section dispatcher fills the section
// dialogs (sections/section_dispatcher.cpp to the family displays of dialogs/sections).
#pragma once

// Runs one complete pass, or stops early and keeps the previous results (`results_current` then False).
// Every pass that runs raises `recalculation_pass_count` at its start. Never nested: a call made while a
// pass runs is remembered, and one more pass follows the current one.
void Recalculate_all();
