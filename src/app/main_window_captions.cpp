// The main window's texts in two languages. Texts are written exactly as the window has always shown them,
// odd blanks and spellings included ("Partial faktorer", " Q1:"): users and their manuals know them so.
#include "app/main_window_captions.h"

#include "model/model.h"
#include "model/section_types.h"
#include "platform/form.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/profile_row.h"

namespace {
// The menus keep an access key in both languages ("&" before its letter), so that Alt and the letter open
// them and a letter within them chooses the item; no two titles of the bar, nor two items of a menu, share one.
// The Profile menu's rolled families and the items no set writes keep their letters in both languages (the
// control table's captions): the letters here are the ones left beside them.
const std::vector<Caption_row> beam_captions = {
    {"mnufile", "&File ", "&Fil "},
    {"mnufileitem_1", "&Open ", "&Åpne "},
    {"mnufileitem_2", "&Save ", "&Lagre "},
    {"mnufileitem_3", "Save &As ", "Lagre s&om "},
    // The Norwegian set of old left Exit in English; a Norwegian menu reads better with its own word.
    {"mnuexit", "E&xit", "&Avslutt"},
    {"mnuutskrift", "P&rint ", "Skriv &ut "},
    {"mnuHjelp", "&Help ", "&Hjelp "},
    {"mnuhelpcontents", "&Contents", "&Innhold "},
    {"lbl_prosjekt", "Project ", "Prosjekt "},
    {"lblid", "Identification ", "Identifikasjon "},
    {"frabjelk", "Beam input", "Bjelke input"},
    {"fraantfelt", "Number of spans", "Antall bjelkefelt"},
    {"Frafelt", "Length of spans (m)", "Feltlengder (m)"},
    {"Cmd_start", "Support", "Opplager"},
    {"Cmd_end", "Support", "Opplager"},
    {"fralast", "Loadings", "Laster"},
    {"Check_profilvekt", "Selfweight included", "Egenvekt inkludert"},
    {"fraloadcomb", "Type of loadcombination", "Type lastkombinasjon"},
    {"Opt_loadcomb1", "Permanent- + total variable load", "Permanent- + total nyttelast  "},
    {"Opt_loadcomb2", "Permanent- + different variable loadcases", "Permanent- + ulike nyttelast tilfelle "},
    {"Fra_loadcomb_a_b", "Design situation", "Design situasjon"},
    {"Fra_psi0", "USL - psi0 values", "ULS - psi0 verdier"},
    {"Lbl_psi0_1_1", "Q1:", " Q1:"},
    {"Lbl_psi0_2_1", "Q2:", " Q2:"},
    {"Fra_class_nor", "Rel. class", "Pålit. klasse"},
    {"frageolast", "Geometry and loadings", "Geometri og laster"},
    // In English the steel set captions this button.
    {"Cmd_grid_krefter", nullptr, "Resultater langs bjelken"},
};

const std::vector<Caption_row> steel_captions = {
    {"mnustiff", "&Profile", "&Profiler"},
    {"mnup06", "&RHS-Square (Hotformed)", "RHS-&Kvadratiske (Varmvalsede)"},
    {"mnup07", "RHS-Re&ct. (Hotformed)", "RHS-Rek&tangulære (Varmvalsede)"},
    {"mnup08", "CFRHS-S&quare (Coldformed)", "&CFRHS-Kvadratiske  (Kaldformede)"},
    {"mnup09", "C&FRHS-Rect. (Coldformed)", "C&FRHS-Rektangulære (Kaldformede)"},
    {"mnup21", "I- &double symmetric", "I- &dobbel symmetrisk"},
    {"mnup22", "I- &single symmetric", "I- enke&l symmetrisk"},
    {"mnup23", "B&ox", "B&oks"},
    {"mnup24", "HSQ- s&ymmetric flange", "HS&Q- symmetrisk flens"},
    {"mnup25", "HSQ- nonsymmetric fl&ange", "HSQ- ikke s&ymmetrisk flens"},
    {"mnup31", "&Tube", "&Rør"},
    {"mnup41", "&General", "&Generell profil"},
    {"mnuabout", "&About Zolm EC3", "&Om Zolm EC3"},
    {"Frastål", "Steel data ", "Stål data "},
    {"Fra_gamma", "Partial faktorer", "Partial faktorer"},
    {"Fra_elastic", "Section control", "Tverrsnitts kontroll"},
    {"Fra_loc_buck", "Section class 4: Local buckling of flange/web", "Tverrsnittsklasse 4: Lokal buling av flens/steg"},
    {"CheckFlangebuck", "Flange buckling not taken into account", "Ingen buling av flens"},
    {"CheckWebbuck", "Web buckling not taken into account", "Ingen buling av steg"},
    {"Fra_lat_tor", "Lat tor buck", "Vipping"},
    {"Check_vipping", "Yes ", "Ja"},
    {"cmd_lat_buck", "Input", "Input"},
    {"Fra_web", "Webstiffener ", "Stegstivere"},
    {"cbuttsupport", "Input", "Input"},
    {"Fra_vipp_para", "Parameters for lateral torsional buckling ", "Vippe parametre "},
    {"Fra_external_moment", "Torsional moment", "Vippe moment"},
    {"lbl_maks_moment_0", "Max. abs. moment for unrestrained flanges", "Maks.abs. moment for ustagede flenser"},
    {"lbl_maks_moment_1", "Neg. moment for top flanges and Pos. moment for bottom flanges",
     "Neg. moment for top flenser og Pos. moment for bunn flenser"},
    {"Fraloadlevel", "Load level (mm) ", "Lastangrepspunkt"},
    {"Fra_acc_mom", "Valid moment diagrams ", "Gyldige moment diagram"},
    {"Label8", "Span", "Felt"},
    {"Fra_beam_re_web", "Restraints and webstiffeners ", "Stagpunkter og stegstivere "},
    {"Fracodesjekk", "Section- and lateral buckling control ", "Tverrsnitt- og Vippe kontroll "},
    {"Lblbj", "Span", "Felt"},
    {"Lblcontrtau", "Shear", "Skjær"},
    {"Lblcontrvipp", "Lateral buckling", "Vipping"},
    {"Lblvipp_top", "UF-top", "UF-ok"},
    {"lblvipp_bot", "UF-bot", "UF-uk"},
    // In Norwegian the beam set's text stays.
    {"Cmd_grid_krefter", "Moments, shear and deformations", nullptr},
    {"cmd_detres", "Detailed results", "Detaljerte resultater"},
};

void write_captions(const std::vector<Caption_row>& rows, bool english)
{
    Form& form = Main_form();
    for (const Caption_row& row : rows)
        if (const char* text = english ? row.english : row.norwegian)
            form.set_text(row.control, text);
}

// The lists' click handlers turn the chosen row into the support code by its index: 0 free, 1 simple,
// 2 fixed; so the order is fixed, and no row is chosen after a refill.
void fill_support_lists(bool english)
{
    static const char* const english_rows[] = {"Free", "Simple", "Fixed"};
    static const char* const norwegian_rows[] = {"Fri", "Rulle", "Innspent"};
    Form& form = Main_form();
    for (const char* list : {"lst_opplegg_start", "lst_opplegg_end"}) {
        form.list_clear(list);
        for (const char* row : english ? english_rows : norwegian_rows)
            form.list_add(list, row);
        form.set_list_index(list, -1);
    }
}

std::string result_frame_caption(bool english)
{
    const bool situation_a = design_situation == "610a";
    std::string situation;
    if (annex_code == "Use")
        situation = english ? (situation_a ? "Design situation a" : "Design situation b") : (situation_a ? "a" : "b");
    else
        situation = situation_a ? "6.10a" : "6.10b";
    return std::string(english ? "Results" : "Resultater") + "  (" + situation + ")";
}

void set_captions_main_beam(bool english)
{
    write_captions(beam_captions, english);
    fill_support_lists(english);
    Main_form().set_text("Fraresult", result_frame_caption(english));
}

void set_captions_main_steel(bool english)
{
    write_captions(steel_captions, english);
    // The section computation later in a pass writes its own designation; this one shows when the pass
    // stops before it.
    const std::string designation = Hollow_section_designation(english);
    if (!designation.empty())
        Main_form().set_text("obeam", designation);
}

std::string designation(const char* series, const float* row, int first, int second, int third,
                        const char* ending)
{
    if (!row)
        return {};
    return std::string(series) + Format_general(row[first]) + "x" + Format_general(row[second]) + "x" +
           Format_general(row[third]) + ending;
}
}

const std::vector<Caption_row>& Main_beam_captions()
{
    return beam_captions;
}

const std::vector<Caption_row>& Main_steel_captions()
{
    return steel_captions;
}

std::string Hollow_section_designation(bool english)
{
    const char* hot = english ? "  Hot formed" : "  (Varmvalsede)";
    const char* cold_nor = " (Kaldformede)";
    // The square tables hold the side once: the hot-finished one in column 1 with the wall in column 2.
    if (section_series_name == "RHS" && section_type == section_shs_hot)
        return designation("RHS ", Profile_row(profile_table_shs, row_shs), 1, 1, 2, hot);
    if (section_series_name == "RHS" && section_type == section_rhs_hot)
        return designation("RHS ", Profile_row(profile_table_rhs, row_rhs), 1, 2, 3, hot);
    if (section_series_name == "CFRHS" && section_type == section_cfshs)
        return designation("CFRHS ", Profile_row(profile_table_cfshs, row_cfshs), 1, 2, 3,
                           english ? " (Cold formed)" : cold_nor);
    if (section_series_name == "CFRHS" && section_type == section_cfrhs)
        return designation("CFRHS ", Profile_row(profile_table_cfrhs, row_cfrhs), 1, 2, 3,
                           english ? " (cold formed)" : cold_nor);
    return {};
}

void Set_captions_main_beam_eng()
{
    set_captions_main_beam(true);
}

void Set_captions_main_beam_nor()
{
    set_captions_main_beam(false);
}

void Set_captions_main_steel_eng()
{
    set_captions_main_steel(true);
}

void Set_captions_main_steel_nor()
{
    set_captions_main_steel(false);
}
