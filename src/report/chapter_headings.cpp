// The numbered chapter headings of the report, with what four of them print on their own line: the
// combination factors and the reliability class (3.0), the note on manual C values (5.0), the design
// situation (6.0) and the load basis of the result diagrams (6.1).
#include "report/chapter_headings.h"

#include <string>

#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"

namespace {
constexpr const char* heading_font = "Times New Roman";

// Where the lines beside a heading start, from the heading's x; the 6.1 note at a place of the page.
constexpr float factor_q1_dx = 65;
constexpr float factor_q2_dx = 85;
constexpr float class_entry_dx = 108;
constexpr float ltb_note_dx_english = 65;
constexpr float ltb_note_dx_norwegian = 60;
constexpr float basis_note_x = 60;

struct Heading {
    const char* english;
    const char* norwegian;
    bool italic;  // bold and italic, or bold alone
};

// The texts as the report has always printed them, their blanks and spellings included.
constexpr Heading general{"1.0  General data  ", "1.0  Generelle data ", true};
constexpr Heading profile{"2.0  Profile ", "2.0  Profil     ", true};
constexpr Heading loads{"3.0  Beam geometry and loadings (m,kN,kN/m,kNm) ",
                        "3.0  Bjelke geometri og laster (m,kN,kN/m,kNm)", true};
constexpr Heading load_input{"3.1 Load input ", "3.1  Last input", false};
constexpr Heading load_plots{"3.2  Plots of beam and loadings ", "3.2  Plot av bjelke og laster", false};
constexpr Heading stiffeners{"4.0  Support and web stiffeners", "4.0  Stivere i steget ", true};
constexpr Heading max_forces{"4.2 Max. forces deformation (kN, kNm, mm) ",
                             "4.2 Maks. krefter og deformasjoner (kN, kNm, mm)", true};
constexpr Heading ltb{"5.0  Lateral buckling parameters and load level", "5.0  Vippe parametre og last angrepspunkt",
                      true};
constexpr Heading diagrams{"6.1  Diagrams (kN, kNm, mm)", "6.1  Diagrammer (kN, kNm, mm) ", false};
constexpr Heading checks{"7.0  Section and Stability control ", "7.0  Tverrsnitt- og Vippe kontroll", true};

// The heading's font and style at (x, y). A heading of bold alone switches italic off, so that it never
// takes italic from what was printed before it.
void begin_heading(Printer_page& page, float x, float y, int16_t size, bool italic)
{
    page.set_current_x(x);
    page.set_current_y(y);
    page.set_font(heading_font, size, true);
    page.set_font_italic(italic);
}

void end_style(Printer_page& page)
{
    page.set_font_bold(false);
    page.set_font_italic(false);
}

// A heading that prints its text alone, as one line.
void print_heading(Printer_page& page, float x, float y, int16_t size, const Heading& heading)
{
    begin_heading(page, x, y, size, heading.italic);
    page.print(In_language(heading.english, heading.norwegian));
    end_style(page);
}

// The class entry of the factor line: the safety class of the Swedish, Finnish and Danish annexes, the
// reliability class of the Norwegian one; in Norwegian always the reliability class. Empty for none.
std::string class_entry()
{
    if (language_code == "Nor")
        return "  Pålitighets klasse   =   " + Format_number(reliability_class_nor, "0");
    if (language_code != "Eng")
        return {};
    if (annex_code == "Swe")
        return "  Safety class  =   " + Format_number(safety_class_swe, "0");
    if (annex_code == "Fin")
        return "  Safety class  =   " + Format_number(safety_class_fin, "0");
    if (annex_code == "Den")
        return "  Safety class  =   " + Format_number(safety_class_den, "0");
    if (annex_code == "Nor")
        return "Reliability class   =   " + Format_number(reliability_class_nor, "0");
    return {};
}

// The 6.0 heading by language, by whether the annex is the user's own, and by the design situation; empty
// for a situation other than "610a" and "610b". The Norwegian 6.10b heading has always said "Results".
std::string results_heading()
{
    const bool a = design_situation == "610a";
    if (!a && design_situation != "610b")
        return {};
    if (annex_code == "Use")
        return In_language(a ? "6.0 Results: Design situation (a)" : "6.0 Results: Design situation (b)",
                           a ? "6.0 Resultater: Design situasjon (a)" : "6.0 Resultater: Design situasjon (b)");
    return In_language(a ? "6.0 Results: Design situation (6.10a)" : "6.0 Results: Design situation (6.10b)",
                       a ? "6.0 Resultater: Design situasjon (6.10a)" : "6.0 Results: Design situasjon (6.10b)");
}

// What the result diagrams are made of: only with a permanent and a Q1 load, by the combination type.
std::string basis_note()
{
    if (no_load_g || no_load_q1)
        return {};
    if (load_combination_type == 1)
        return In_language("(Based upon Permanet load and total Variable load in all span)",
                           "(Basert på Permanent last og total Variabel last i alle felt)");
    if (load_combination_type == 2)
        return In_language("(Based upon Permanet load and different Variable load cases)",
                           "(Basert på Permanent last og ulike Variabel lasttilfelle)");
    return {};
}
}

void Print_heading_general(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, general);
}

void Print_heading_profile(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, profile);
}

void Print_heading_loads(Printer_page& page, float x, float y, int16_t size)
{
    begin_heading(page, x, y, size, loads.italic);
    page.print(In_language(loads.english, loads.norwegian));
    // The user's own annex has its own factors and no psi0 of the tables: no factor line.
    if (annex_code != "Use") {
        end_style(page);
        // The separator after the first value: a comma, unless the value's own decimal mark is one.
        const bool separated = annex_code == "Uk " || language_code == "Nor";
        const char* separator = Decimal_mark() == ',' ? ";" : ",";
        page.text(x + factor_q1_dx, y,
                  "Psi0 (Q1) =   " + Format_number(psi0_q1, "0.0") + (separated ? separator : ""));
        page.text(x + factor_q2_dx, y, "  Psi0 (Q2) =   " + Format_number(psi0_q2, "0.0"));
        if (const std::string entry = class_entry(); !entry.empty())
            page.text(x + class_entry_dx, y, entry);
    }
    end_style(page);
}

void Print_heading_load_input(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, load_input);
}

void Print_heading_load_plots(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, load_plots);
}

void Print_heading_stiffeners(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, stiffeners);
}

void Print_heading_max_forces(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, max_forces);
}

void Print_heading_ltb(Printer_page& page, float x, float y, int16_t size)
{
    begin_heading(page, x, y, size, ltb.italic);
    page.print(In_language(ltb.english, ltb.norwegian));
    page.set_current_x(x + (language_code == "Nor" ? ltb_note_dx_norwegian : ltb_note_dx_english));
    page.set_current_y(y);
    page.set_font_bold(false);
    page.print(In_language("  (underlined C-values are manual input)",
                           "   (understreket C-verdier er manuell input)"));
    end_style(page);
}

void Print_heading_results(Printer_page& page, float x, float y, int16_t size)
{
    begin_heading(page, x, y, size, true);
    // Without a heading the position still goes one line down, so that 6.1 keeps its place below it.
    page.print(results_heading());
    end_style(page);
}

void Print_heading_diagrams(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, diagrams);
    page.set_current_x(basis_note_x);
    page.set_current_y(y);
    page.set_font(heading_font, size, false);
    page.set_font_italic(false);
    // Without the note the position stays on the heading's line.
    if (const std::string note = basis_note(); !note.empty())
        page.print(note);
}

void Print_heading_checks(Printer_page& page, float x, float y, int16_t size)
{
    print_heading(page, x, y, size, checks);
}
