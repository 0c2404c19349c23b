// Places of the support buttons and the support-type lists.
#include "input/support_placement.h"

#include "model/model.h"
#include "platform/windows.h"

namespace {
// The end button stands this much short of each drawn span's end (sketch units), just left of the support.
constexpr float button_overlap = 2.5f;
}

void Place_support_buttons(float left, float top)
{
    Form& main = Main_form();
    main.set_visible("Cmd_end", false);
    main.set_visible("Cmd_start", false);
    main.set_left("Cmd_start", left);
    main.set_top("Cmd_start", top);
    float end = left;
    if (n_supported_nodes >= 2 && n_supported_nodes <= max_nodes)
        for (int i = 1; i <= n_supported_nodes - 1; ++i)
            end = end + (sketch_span_width[i] - button_overlap);
    main.set_left("Cmd_end", end);
    main.set_top("Cmd_end", top);
    main.set_visible("Cmd_end", true);
    main.set_visible("Cmd_start", true);
}

void Place_support_type_lists(float width)
{
    Form& main = Main_form();
    main.set_visible("lst_opplegg_end", false);
    main.set_visible("lst_opplegg_start", false);
    const double w = width;
    main.set_left("lst_opplegg_start", static_cast<float>(0.07 * w));
    // The end list stands under the last support: one span takes a fixed share of the frame; more spans
    // step by the frame divided by 6.2 (two spans) or 6.3 (three to five), plus a constant offset.
    const double offset = 0.055 * w;
    switch (n_supported_nodes) {
    case 2: main.set_left("lst_opplegg_end", static_cast<float>(0.215 * w)); break;
    case 3: main.set_left("lst_opplegg_end", static_cast<float>(2 * w / 6.2 + offset)); break;
    case 4:
    case 5:
    case 6:
        main.set_left("lst_opplegg_end", static_cast<float>((n_supported_nodes - 1) * w / 6.3 + offset));
        break;
    default: break;  // any other count keeps the list where it is
    }
}
