// The main window's control table.
#include "app/main_window_controls.h"

#include <string>

#include "platform/form.h"

namespace {
std::vector<Control_spec> build()
{
    using K = Control_kind;
    std::vector<Control_spec> c = {
        {"frabjelk", K::frame, "", "Bjelke input", 77, 0, 6912, 10338, blue_caption},
        {"lbl_prosjekt", K::label, "frabjelk", "Project name", 138, 207, 615, 225},
        {"txtprosjekt", K::text, "frabjelk", "txtprosjekt", 138, 413, 6705, 300},
        {"Frafelt", K::frame, "frabjelk", "Lenght of spans (m)", 138, 1950, 6705, 1551},
        {"Picfelt", K::picture, "Frafelt", "", 67, 233, 6504, 1241, untabbed},
        {"Fraresult", K::frame, "", "Results", 7066, 5346, 7987, 5003, blue_caption},
        {"Fracodesjekk", K::frame, "Fraresult", "Section and lateral buckling control", 160, 2880, 7667, 2101},
        {"test", K::label, "", "Label1", 0, 0, 1, 1, bordered | hidden},
    };
    const char* const columns[] = {"Lbl_bj", "Lbl_mxl", "Lbl_mom", "Lbl_txl", "Lbl_tau", "Lbl_vipp_top", "Lbl_vipp_bot"};
    const double lefts[] = {120, 720, 1320, 1920, 2520, 3120, 3840};
    const double widths[] = {615, 615, 615, 615, 615, 735, 735};
    for (int col = 0; col < 7; ++col)
        for (int k = 0; k <= 4; ++k) {
            const std::string name = columns[col];
            unsigned flags = bordered | centred;
            if (name != "Lbl_bj")
                flags |= light_yellow;
            if (name == "Lbl_mom" || name == "Lbl_tau" || name == "Lbl_vipp_top" || name == "Lbl_vipp_bot")
                flags |= bold;
            const bool blank = name == "Lbl_txl" || name == "Lbl_tau";
            c.push_back({Control_name(name, k), K::label, "Fracodesjekk", blank ? " " : "", lefts[col],
                         705 + 270.0 * k, widths[col], k == 4 ? 260.0 : 270.0, flags});
        }
    return c;
}
}

const std::vector<Control_spec>& Main_window_controls()
{
    static const std::vector<Control_spec> controls = build();
    return controls;
}
