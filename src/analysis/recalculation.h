// The central recalculation: every input change ends here, and one synchronous pass brings the captions,
// the annex factors, the stiffness analysis and the main window's result controls up to date.
#pragma once

// Runs one complete pass, or stops early and keeps the previous results (`results_current` then False).
// Never nested: a call made while a pass runs is remembered, and one more pass follows the current one.
void Recalculate_all();

// The caption procedures of the main window that every complete pass runs in the current language (the beam
// part, then the steel part, so the steel part's text stands where both write a control) and the program
// title with the window caption. The pass runs the program's own procedures; a test may install others to
// watch the order. A procedure not installed is skipped, and the pass leaves those captions as they are.
struct Main_window_caption_procedures {
    void (*beam_eng)() = nullptr;
    void (*steel_eng)() = nullptr;
    void (*beam_nor)() = nullptr;
    void (*steel_nor)() = nullptr;
    void (*title_and_caption)() = nullptr;
};
Main_window_caption_procedures Program_main_window_caption_procedures();
void Install_main_window_caption_procedures(const Main_window_caption_procedures& procedures);
