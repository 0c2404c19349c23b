// Load dialog texts. The Norwegian texts of the G dialog and of the Q1 and Q2 dialogs differ in two frames
// ("(kNm, m)" / "(kNm ,m)", "(kN/m)" / "kN/m)"); they are kept as the dialogs have always shown them.
#include "input/load_dialog_captions.h"

#include <string>

#include "model/load_names.h"
#include "model/model.h"
#include "platform/form.h"
#include "platform/windows.h"

namespace {
// The frames' captions: the kind of load (Load_kind_name), then its units.
struct Frame_texts {
    // Passed to Load_kind_name, so the kind word and the units come from the same language table.
    bool english;
    const char* moment_units;
    const char* uniform_units;
    const char* trapezoid_units;
    const char* point_units;
    const char* span_heading;
};

// Each frame caption is Load_kind_name of the kind followed by these units. English trapezoid, for
// example, gives its kind name + " (kN/m, m)", while both Norwegian tables have no ", m" there.
const Frame_texts english_frames = {true, " (kNm, m)", " (kN/m)", " (kN/m, m)", " (kN, m)", " Span"};
const Frame_texts norwegian_g_frames = {false, " (kNm, m)", " (kN/m)", " (kN/m)", " (kN, m)", " Felt"};
const Frame_texts norwegian_q_frames = {false, " (kNm ,m)", " kN/m)", " (kN/m)", " (kN, m)", " Felt"};

// Looks up the case's dialog for its window name and clear button. It then writes the window
// caption, the clear button, the four frame captions and the span heading, so a language switch
// overwrites every text it wrote before.
void write_captions(Load_case load_case, const std::string& window_caption, const char* clear_caption,
                    const Frame_texts& frames)
{
    const Load_dialog& dialog = Load_dialog_of(load_case);
    Form& form = Window(dialog.window_name);
    form.set_caption(window_caption);
    form.set_text(dialog.clear_button, clear_caption);
    // The frame control names are the same in all three dialogs; only the window they are looked
    // up in changes with the case.
    form.set_text("Fra_mom", Load_kind_name(Load_kind::moment, frames.english) + frames.moment_units);
    form.set_text("Fra_jevn", Load_kind_name(Load_kind::uniform, frames.english) + frames.uniform_units);
    form.set_text("Fra_trap", Load_kind_name(Load_kind::trapezoid, frames.english) + frames.trapezoid_units);
    form.set_text("Fra_punkt", Load_kind_name(Load_kind::point, frames.english) + frames.point_units);
    // All four grids get the same span heading text, " Span" or " Felt".
    for (const char* heading : {"Lblf_m", "Lblf_j", "Lblf_t", "Lblf_p"})
        form.set_text(heading, frames.span_heading);
}

constexpr const char* english_clear = "Remove all loads";
constexpr const char* norwegian_clear = "Fjern alle laster";
}

void Set_captions_G_dialog_eng()
{
    write_captions(Load_case::g, "Permanent loads (G)", english_clear, english_frames);
}

void Set_captions_G_dialog_nor()
{
    write_captions(Load_case::g, "Permanente laster (G)", norwegian_clear, norwegian_g_frames);
}

void Set_captions_Q1_dialog_eng()
{
    write_captions(Load_case::q1, "Variable loads (Q1)", english_clear, english_frames);
}

void Set_captions_Q1_dialog_nor()
{
    write_captions(Load_case::q1, "Variabel last (Q1)", norwegian_clear, norwegian_q_frames);
}

void Set_captions_Q2_dialog_eng()
{
    write_captions(Load_case::q2, "Variable loads (Q2)", english_clear, english_frames);
}

void Set_captions_Q2_dialog_nor()
{
    write_captions(Load_case::q2, "Variabel last (Q2)", norwegian_clear, norwegian_q_frames);
}

void Set_load_dialog_captions(Load_case load_case)
{
    // Only the exact code "Eng" selects English; any other code, an empty one included, gives
    // Norwegian.
    const bool english = language_code == "Eng";
    // The switch has no default, so a value outside the three cases writes no text at all.
    switch (load_case) {
    case Load_case::g: english ? Set_captions_G_dialog_eng() : Set_captions_G_dialog_nor(); return;
    case Load_case::q1: english ? Set_captions_Q1_dialog_eng() : Set_captions_Q1_dialog_nor(); return;
    case Load_case::q2: english ? Set_captions_Q2_dialog_eng() : Set_captions_Q2_dialog_nor(); return;
    }
}
