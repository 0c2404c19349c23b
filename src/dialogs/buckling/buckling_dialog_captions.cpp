// The buckling dialog's captions. The English spellings ("lenght", "Manuel") are the dialog's own.
#include "dialogs/buckling/buckling_dialog_captions.h"

#include "model/model.h"
#include "platform/number_format.h"

namespace {
// Exact matches on language_code: any other code is neither English nor Norwegian, which the
// functions below treat as a third case.
bool english()
{
    return language_code == "Eng";
}
bool norwegian()
{
    return language_code == "Nor";
}
}

// Built once on the first call and kept for the program's life; several controls share one text,
// such as the three bottom-flange frames.
const std::vector<Buckling_caption>& Buckling_dialog_caption_table()
{
    static const std::vector<Buckling_caption> captions = {
        {"Fra_lat_tor", "Lateral Torsional buckling length", "Vippelengde"},
        {"Fra_kz_bot", "Bottom flange", "Bunn flens"},
        {"Fra_lat_restr_bot", "Bottom flange", "Bunn flens"},
        {"Fra_bot_cap", "Bottom flange", "Bunn flens"},
        {"Fra_kz_top", "Top flange", "Top flens"},
        {"Fra_lat_restr_top", "Top flange", "Top flens"},
        {"Fra_top_cap", "Top flange", "Top flens"},
        {"label2", "k - factor is related to member lenght or the lenght between restraint points",
         "k - faktor er relatert til felt lengde eller avstand mellom stagpunkter"},
        {"Fra_lat_restraint", "Lateral restraints points at top and bottom flanges", "Stagpunkter i top- og bunn flens"},
        {"Fra_buck_cap", "C-factors and Torsional buckling Capacity in (kNm)", "C - factors and vippekapasitet i (kNm)"},
        {"Cfactor", "Manuel input of C - factors", "Manuell input av C - faktorer"},
        {"Fra_loadlevel", "Load level (for all spans)", "Lastangrepspunkt (for alle felt)"},
        {"Lbl_loadlevel", "Load level has only influence on loaded spans and non restrained flanges",
         "Lastangrepspunkt virker bare på belastede felt og flenser som ikke har stagpunkter"},
        {"Fra_mom", "External torsional buckling moment (for all spans)", "Eksternt vippemoment (for alle felt)"},
        {"Opt_mom_0", "Max. abs. moment for unrestrained flanges", "Maks.abs. moment for ustagede flenser"},
        {"Opt_mom_1", "Neg. moment for top flanges and Pos. moment for bottom flanges",
         "Neg. moment for top flenser og Pos. moment for bunn flenser"},
        {"fra_spanbuck", "Span no.", "Felt nr."},
        {"Lbl_nobuck_bot", " Bottom flange continuously supported, no lateral torsional buckling",
         " Bunn flens kontinuerlig staget, ingen vipping av flens"},
        {"Lbl_nobuck_top", " Top flange continuously supported, no lateral torsional buckling",
         " Top flens kontinuerlig staget, ingen vipping av flens"},
    };
    return captions;
}

std::string Buckling_dialog_caption(int span)
{
    // Formatted with the pattern "0"; e.g. span 3 gives "Lateral torsional buckling parameters,
    // member :    3" in English.
    const std::string number = Format_number(span, "0");
    if (english())
        return "Lateral torsional buckling parameters, member :    " + number;
    if (norwegian())
        return "Parametre for vippeberegning, felt :    " + number;
    // Returned for an unknown language code; Set_buckling_dialog_captions never reaches this,
    // since it returns earlier for such codes.
    return {};
}

void Set_buckling_dialog_captions(Form& form)
{
    // Without this guard the loop below would write the Norwegian texts for every other code,
    // because it picks Norwegian whenever English does not match, and the dialog's own caption
    // would be blanked.
    if (!english() && !norwegian())
        return;
    // Shows the span held in buck_input_span at the moment of the call.
    form.set_caption(Buckling_dialog_caption(buck_input_span));
    // Every control in the table gets its text: English, or, past the guard, Norwegian.
    for (const Buckling_caption& c : Buckling_dialog_caption_table())
        form.set_text(c.control, english() ? c.english : c.norwegian);
}
