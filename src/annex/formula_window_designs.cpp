// The texts of the combination-formula windows, exactly as the windows show them (blanks, spellings and
// the mixed "og" included).
#include "annex/formula_window_designs.h"

namespace {
// Shared by five of the six designs. The United Kingdom design writes out its own copy, which ends
// in a blank.
constexpr const char* first_line = "The following combinations of basic loads and loadfactors";
// All three texts are null, for the designs that carry only English captions; the Norway design is
// the only one that fills this slot.
constexpr Formula_window_texts english_only = {nullptr, nullptr, nullptr};
}

const std::vector<Formula_window_design>& Formula_window_designs()
{
    using B = Info_window_border;
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. After the three English and three second-language caption lines come a heading,
    // filled only by the first design, and three formulas. The first and the Finland designs write
    // V1 in the last formula, while the others write Q1. The code "Uk " keeps its trailing blank.
    static const std::vector<Formula_window_design> designs = {
        {"frm_B_loadcomb_ec", "Euc", 0.37, B::fixed,
         {"Loadcombination 6.10a og 6.10b", first_line, "are used to establish design situasjon 6.10a and 6.10b"},
         english_only, "Variable load V1 as main load", "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2",
         "0.85*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2"},
        {"frm_B_loadcomb_no", "Nor", 0.37, B::fixed,
         {"Design situation 6.10a og 6.10.b - Norway", first_line,
          "are used to establish design situation 6.10a and 6.10b"},
         {"Design situasjon 6.10a og 6.10.b - Norge", "Følgende kombinasjoner av basis laster og lastfaktorer",
          "er brukt for å etablere design situasjon 6.10a og 6.10b"},
         // The Norwegian rule puts Kfi on the variable loads alone, in both expressions.
         "", " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2", " 0.89*1.35*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2",
         "G + Q1 + psi0_2*Q2"},
        {"frm_B_loadcomb_sw", "Swe", 0.36, B::fixed,
         {"Loadcombination 6.10a og 6.10b - Sweden", first_line, "are used to establish design situasjon 6.10a og 6.10b"},
         english_only, "", "Sk*1.35*G + Sk*1.5*psi0_1*Q1 +Sk*1.5*psi0_2*Q2",
         "Sk*0.89*1.35*G +Sk*1.5*Q1 +Sk*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2"},
        {"frm_B_loadcomb_den", "Den", 0.37, B::sizable,
         {"Loadcombination 6.10a og 6.10b - Denmark", first_line,
          "are used to establish design situasjon 6.10a og 6.10b"},
         english_only, "", "Kfi*1.2*G ", "Kfi*1.0*G +Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2"},
        {"frm_B_loadcomb_uk", "Uk ", 0.36, B::sizable,
         {"Loadcombination 6.10a og 6.10b - United Kingdom",
          "The following combinations of basic loads and loadfactors ",
          "are used to establish design situasjon 6.10a og 6.10b"},
         english_only, "", "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2",
         "G + Q1 + psi0_2*Q2"},
        {"frm_B_loadcomb_fin", "Fin", 0.35, B::sizable,
         {"Loadcombination 6.10a og 6.10b - Finland", first_line,
          "are used to establish design situasjon 6.10a and 6.10b"},
         english_only, "", "Kfi*1.35*G ", "Kfi*1.15*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2"},
    };
    return designs;
}

const User_formula_caption& User_formula_window_caption()
{
    // Two captions, kept verbatim with their mixed-language spellings.
    static const User_formula_caption caption = {"Design situation a og b", "Design situasjon a og b - User defined"};
    return caption;
}

// Each row gives the control it labels, its English text and its Norwegian text. The leading
// blanks of the Loads texts and the joined legend parts are kept exactly as the window shows them.
const std::vector<Caption_row>& User_formula_window_texts()
{
    // The legend is one text: its two parts as the window has always joined them.
    static const std::vector<Caption_row> texts = {
        {"Lbl_line1", "For loadcombination a and b , the user must define the loadfactors",
         "For lastkombinasjon a og b må brukeren definere lastfaktorer i"},
        {"Lbl_line2", "in the load form for permanent load G and the two variable",
         "lastformene for permanent last G og de to variable "},
        {"Lbl_line3", "loads Q1 and Q2", "laster Q1 og Q2"},
        {"Lbl_legend",
         "LF_uls og LF_sls represent user defined loadfactors for"
         " repektive ULS og SLS. ",
         "LF_uls og LF_sls representerer valgte lastfakatorer for"
         " repektive ULS og SLS. "},
        {"Lbl_loads", "      Loads", "      Laster"},
        {"Lbl_combination", "Load-    combination ", "Last-    kombinasjon"},
    };
    return texts;
}
