// The texts, values and designed sizes of the six psi0 windows, exactly as the windows show them (blanks
// and spellings included).
#include "annex/psi0_window_designs.h"

#include <array>

namespace {
// Designed heights and gaps, twips. The F row is a little higher; the two longest Danish texts take two
// lines.
constexpr double row_height = 300;
// The F row is 345 twips high, against 300 for the other rows.
constexpr double f_row_height = 345;
constexpr double two_line_row_height = 420;
constexpr double row_gap = 100;
// This gap replaces `row_gap` as `gap_before` on the Denmark rows that start a group.
constexpr double group_gap = 200;  // Denmark: above its first snow row and its second wind row

// The double blank before "psi0" is part of the shown text.
constexpr const char* english_heading = "Imposed loads in buildings category,  psi0 values";

// Categories A to G of imposed loads in English, with the values of one annex.
std::vector<Psi0_row> categories(const std::array<const char*, 7>& values)
{
    // The labels, texts and values share their index, from A at 0 to G at 6.
    static constexpr std::array<const char*, 7> labels = {"Lbl_a", "Lbl_b", "Lbl_c", "Lbl_d",
                                                          "Lbl_e", "Lbl_f", "Lbl_g"};
    static constexpr std::array<const char*, 7> texts = {
        "A : Domestic, residential areas", "B : Office areas", "C : Congregation areas", "D : Shopping areas",
        "E : Storage areas", "F : Traffic areas, vechicle weight < 30kN", "G : Traffic areas, vechicle weight > 30kN"};
    // Index 5 is the "F : Traffic areas" text, so that row alone gets `f_row_height`.
    constexpr size_t f_row = 5;
    std::vector<Psi0_row> rows;
    for (size_t i = 0; i < labels.size(); ++i)
        rows.push_back({labels[i], texts[i], nullptr, values[i], i == f_row ? f_row_height : row_height, row_gap});
    return rows;
}

// The recommended values of categories A to G, which every annex but Denmark keeps.
constexpr std::array<const char*, 7> recommended = {"psi0 = 0.7", "psi0 = 0.7", "psi0 = 0.7", "psi0 = 0.7",
                                                    "psi0 = 1.0", "psi0 = 0.7", "psi0 = 0.7"};

// Takes `rows` by value and appends `more` to it, so the caller's vector is left unchanged. This
// lets a window extend a shared list of rows with rows of its own.
std::vector<Psi0_row> with(std::vector<Psi0_row> rows, const std::vector<Psi0_row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Categories A to G and snow split at 1000 m, as recommended: the Eurocode and UK windows.
std::vector<Psi0_row> categories_and_snow_by_altitude()
{
    // This makes nine rows: the seven categories, then snow above 1000 m at 0.7 and snow at or
    // below 1000 m at 0.5.
    return with(categories(recommended),
                {
                    {"Lbl_h1", "H, Roof : Snow , altitude H > 1000 m a.s.l", nullptr, "psi0 = 0.7", row_height, row_gap},
                    {"Lbl_h2", "H, Roof : Snow, altitude H =< 1000 m a.s.l", nullptr, "psi0 = 0.5", row_height, row_gap},
                });
}

Psi0_window_design eurocode()
{
    // The wind row makes ten rows in all. The numbers after the rows are the height factor 0.54,
    // the panel top 0.1 and the panel height 0.9 of the frame, followed by the OK button's name
    // and its width of 855 twips.
    return {"frm_B_build_cat_ec", "Euc", "Recommended values of psi0 factors , Eurocode", nullptr, english_heading,
            nullptr,
            with(categories_and_snow_by_altitude(), {{"Lbl_w", "Wind loads", nullptr, "psi0 = 0.6", row_height, row_gap}}),
            0.54, 0.1, 0.9, "Cmd_ok", 855, Info_window_border::fixed};
}

Psi0_window_design norway()
{
    const double h = row_height, g = row_gap;
    // Norway lists its rows itself rather than using `categories`, because its rows carry
    // Norwegian texts and `categories` gives none. It has a single snow row.
    return {"frm_B_build_cat_no", "Nor", "Recommended values of psi0 factors, Norway",
            "Anbefalte verdier for psi0 faktorer, Norge", english_heading,
            "Nyttelastkategorier for bygninger,  psi0 verdier",
            {
                {"Lbl_a", "A : Domestic, residential areas", "A : Boliger", "psi0 = 0.7", h, g},
                {"Lbl_b", "B : Office areas", "B : Kontorer", "psi0 = 0.7", h, g},
                {"Lbl_c", "C : Congregation areas", "C : Forsamlingslokaler", "psi0 = 0.7", h, g},
                {"Lbl_d", "D : Shopping areas", "D : Butikker", "psi0 = 0.7", h, g},
                {"Lbl_e", "E : Storage areas", "E : Lager", "psi0 = 1.0", h, g},
                {"Lbl_f", "F : Traffic areas, vechicle weight < 30kN", "F : Trafikk arealer, kjøretøyvekt < 30kN",
                 "psi0 = 0.7", f_row_height, g},
                {"Lbl_g", "G : Traffic areas, vechicle weight > 30kN", "G :  Trafikk arealer, kjøretøyvekt > 30kN",
                 "psi0 = 0.7", h, g},
                {"Lbl_h1", "H, Roof : Snow ", "H, Tak : Snø ", "psi0 = 0.7", h, g},
                {"Lbl_w", "Wind load", "Vind laster", "psi0 = 0.6", h, g},
            },
            0.52, 0.07, 0.9, "Cmd_ok", 855, Info_window_border::fixed};
}

Psi0_window_design sweden()
{
    // The wind row's text label is "lbl_w", so by `Psi0_value_label` its value label is
    // "lbl_w_psi0".
    return {"frm_B_build_cat_sw", "Swe", "Recommended values of psi0 factors, Sweden", nullptr, english_heading,
            nullptr,
            with(categories(recommended),
                 {
                     {"Lbl_h1", "H, Roof : Snow ", nullptr, "psi0 = 0.7", row_height, row_gap},
                     {"lbl_w", "Wind loads", nullptr, "psi0 = 0.6", row_height, row_gap},
                 }),
            0.52, 0.1, 0.9, "Cmd_ok", 855, Info_window_border::fixed};
}

Psi0_window_design denmark()
{
    // Denmark is the only window with its own values for A to G. It also has two-line rows, group
    // gaps, the button "Comd_ok" at 735 twips wide, and a sizable border.
    return {"frm_B_build_cat_den", "Den", "Recommended values of psi0 factors, Denmark ", nullptr, english_heading,
            nullptr,
            with(categories({"psi0 = 0.5", "psi0 = 0.6", "psi0 = 0.6", "psi0 = 0.6", "psi0 = 0.8", "psi0 = 0.6",
                             "psi0 = 0.6"}),
                 {
                     {"Lbl_h1", "H, Roof : Snow , for combination with loads category E", nullptr, "psi0 = 0.6",
                      two_line_row_height, group_gap},
                     {"Lbl_h2", "H, Roof : Snow , for combination with wind", nullptr, "psi0 = 0.0", row_height, row_gap},
                     {"Lbl_h3", "H, Roof : Snow, otherwise", nullptr, "psi0 = 0.3", row_height, row_gap},
                     {"Lbl_w1", "Wind loads: for combination with loads category E", nullptr, "psi0 = 0.6",
                      two_line_row_height, row_gap},
                     {"lbl_w2", "Wind loads: Otherwise", nullptr, "psi0 = 0.3", row_height, group_gap, "Lbl_w2_psi0"},
                 }),
            0.7, 0.05, 0.92, "Comd_ok", 735, Info_window_border::sizable};
}

Psi0_window_design finland()
{
    // Finland adds an ice-load row between the snow row and the wind row, making ten rows, and its
    // window is sizable.
    return {"frm_B_build_cat_fin", "Fin", "Recommended values of psi0 factors, Finland", nullptr, english_heading,
            nullptr,
            with(categories(recommended),
                 {
                     {"Lbl_h1", "H, Roof : Snow (see EN 1991-1-3)", nullptr, "psi0 = 0.7", row_height, row_gap},
                     {"Lbl_h2", "H, Roof : Ice loads", nullptr, "psi0 = 0.7", row_height, row_gap},
                     {"Lbl_w", "Wind loads", nullptr, "psi0 = 0.6", row_height, row_gap},
                 }),
            0.54, 0.05, 0.9, "Cmd_ok", 855, Info_window_border::sizable};
}

Psi0_window_design united_kingdom()
{
    // The annex code "Uk " includes its trailing blank, and the annex is matched against
    // `annex_code` exactly as written. Its wind value is 0.5, against 0.6 for Eurocode.
    return {"frm_B_build_cat_uk", "Uk ", "Recommended values of psi0 factors, UK", nullptr, english_heading, nullptr,
            with(categories_and_snow_by_altitude(), {{"Lbl_w", "Wind loads", nullptr, "psi0 = 0.5", row_height, row_gap}}),
            0.54, 0.1, 0.9, "Cmd_ok", 855, Info_window_border::sizable_without_min_max};
}
}

const std::vector<Psi0_window_design>& Psi0_window_designs()
{
    // Built once at the first call, in this order. The handlers of `Annex_info_windows` hold
    // references into this vector.
    static const std::vector<Psi0_window_design> designs = {eurocode(), norway(), sweden(),
                                                            denmark(), finland(), united_kingdom()};
    return designs;
}

std::string Psi0_value_label(const Psi0_row& row)
{
    // An explicit `value_label` wins. Otherwise "_psi0" is appended to the text label, so "Lbl_a"
    // gives "Lbl_a_psi0".
    return row.value_label ? row.value_label : std::string(row.text_label) + "_psi0";
}
