// The span-count and span-length changes.
#include "input/beam_changes.h"

#include <algorithm>
#include <string>

#include "analysis/beam_supports.h"
#include "diagrams/beam_sketch.h"
#include "input/load_row_removal.h"
#include "input/support_placement.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {
constexpr float added_span_length = 3.0f;  // m, for a span the beam did not have
constexpr size_t caption_title_length = 25;

// The project is no longer the file it was read from. The caption says "New File" in both languages
// until the next pass writes it in the current one.
void make_new_project(Form& main)
{
    if (language_code == "Eng")
        file_name = "New File";
    else if (language_code == "Nor")
        file_name = "New file";
    caption_title = program_title;
    caption_title.resize(caption_title_length, ' ');
    main.set_caption(caption_title + "  :  " + "New File");
}
}

void Change_span_count()
{
    Zolm_check(span_count >= 1 && span_count <= max_spans, "a span count of 1 to 5");
    Form& main = Main_form();
    for (const char* picture : {"Picfelt", "Picegenlast", "Picnyttelast", "Picresult", "Picdisp"})
        main.picture(picture).clear();
    make_new_project(main);

    // The beam's count until now; n_nodes still holds it, while span_count_last may be older.
    const auto previous_span_count = static_cast<int16_t>(std::clamp(n_nodes - 1, 0, int{max_spans}));
    n_nodes = static_cast<int16_t>(span_count + 1);
    n_supported_nodes = static_cast<int16_t>(span_count + 1);
    {
        // The option shows the count; choosing it is what led here (or the program fills the window), so its
        // handler, which would change the count again, does not run.
        Handler_block block(main);
        main.set_value(Control_name("Optfelt", span_count - 1), -1);
    }
    Enable_combination_options();
    Reset_span_length_boxes(previous_span_count);
    Set_equal_span_widths(sketch_span_margin);
    Place_support_buttons(sketch_span_margin, support_button_top);
    Place_support_type_lists(static_cast<float>(main.width("Frafelt")));
    Reset_supports_simple();
    if (span_count < previous_span_count)
        Clear_loads_beyond_span_count();
    load_input_error = false;
    trapezoid_overlap = false;
    Redraw_beam_sketch();
}

void Enable_combination_options()
{
    Form& main = Main_form();
    if (span_count == 1) {
        main.set_enabled("Opt_loadcomb1", true);
        main.set_focus("Opt_loadcomb1");
        main.set_enabled("Opt_loadcomb2", false);
        main.set_enabled("Cmd_loadcomb2", false);
        return;
    }
    main.set_enabled("Opt_loadcomb1", true);
    main.set_enabled("Opt_loadcomb2", true);
    main.set_enabled("Cmd_loadcomb2", load_combination_type != 1);
}

void Reset_span_length_boxes(int16_t previous_span_count)
{
    Form& main = Main_form();
    for (int i = 0; i < max_spans; ++i) {
        const std::string box = Control_name("Txtfelt", i);
        main.set_enabled(box, true);
        main.set_text(box, "");
        main.set_back_color(box, color_white);
        main.set_visible(box, i < span_count);
    }
    for (int s = std::max<int>(previous_span_count, 0) + 1; s <= span_count; ++s)
        span_length[s] = added_span_length;
    for (int s = 1; s <= span_count; ++s) {
        const std::string box = Control_name("Txtfelt", s - 1);
        main.set_text(box, Format_number(span_length[s], "0.000"));
        main.set_back_color(box, color_white);
    }
    span_input_error = false;
}

void Reset_supports_simple()
{
    Zolm_check(n_nodes >= 2 && n_nodes <= max_nodes, "a beam of 1 to 5 spans");
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = "R";
    start_support_code = "R";
    end_support_code = "R";
    node_support_code[1] = start_support_code;
    node_support_code[n_nodes] = end_support_code;
    Build_restraints();
    // Two restrained freedoms hold the beam; all-simple supports always give them.
    support_error = n_restrained_dofs < 2;
}

void Span_lengths_changed()
{
    Trim_loads_to_span_lengths();
    Redraw_beam_sketch();
}
