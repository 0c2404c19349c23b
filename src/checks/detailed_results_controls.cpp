// The detailed-results window's controls. Captions are the English ones; the load writes those of the
// current language.
#include "checks/detailed_results_controls.h"

#include <string>

#include "platform/form.h"

namespace {
using K = Control_kind;

constexpr double frame_width = 3500;
constexpr double frame_height = 1200;
constexpr double icon_side = 800;
constexpr double span_button_side = 375;
constexpr double button_height = 375;
// The hidden table button holds its caption in either language on one line.
constexpr double usage_button_width = 2100;

Control_table detailed_results_controls()
{
    Control_table c = {
        {"Pic_detailed", K::picture, "", "", 0, 0, 0, 0, drawing},
        {"Fra_profil", K::frame, "", "Profile", 0, 0, frame_width, frame_height, blue_caption},
        {"cmd_pic1a", K::graphic_button, "Fra_profil", "", 0, 0, icon_side, icon_side},
        {"obeam", K::label, "Fra_profil", "", 0, 0, 2300, 400},
        {"fraspanbuck", K::frame, "", "Span no.", 0, 0, frame_width, frame_height, blue_caption},
    };
    for (int i = 0; i < detailed_results_span_buttons; ++i)
        c.push_back({Control_name("Optspandet", i), K::option, "fraspanbuck", std::to_string(i + 1), 0, 0,
                     span_button_side, span_button_side});
    c.push_back({"cmd_ok", K::button, "", "OK", 0, 0, 1200, button_height});
    c.push_back({"Cmd_usagebeam", K::button, "", "Usage factors along beam", 0, 0, usage_button_width,
                 button_height, hidden});
    return c;
}
}

const Control_table& Detailed_results_controls()
{
    static const Control_table table = detailed_results_controls();
    return table;
}
