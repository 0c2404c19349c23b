// The central recalculation: every input change ends here, and one synchronous pass brings the captions,
// the annex factors, the stiffness analysis and the main window's result controls up to date.
#pragma once

// Runs one complete pass, or stops early and keeps the previous results (`results_current` then False).
// Never nested: a call made while a pass runs is remembered, and one more pass follows the current one.
void Recalculate_all();
