// The per-span buckling and stiffener settings kept in step with span changes.
#include "dialogs/buckling/span_settings_reset.h"

#include "dialogs/buckling/buckling_sketch.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"

namespace {
// Option 2 of the buckling-length factor is k = 1.0.
constexpr int16_t k_option_one = 2;
// The labels of the valid moment diagrams: element k stands for span k + 1.
constexpr int last_diagram_label = max_spans - 1;
// After a new span count the band lies higher than after every other redraw, until the next one.
constexpr float span_count_sketch_y0 = 36.0f;

// No web stiffeners: the whole span is one panel.
void web_stiffeners_off(int span)
{
    web_stiffener_spacing[span] = span_length[span] * 1000.0f;  // m to mm
    web_stiffener_flag[span] = 0;
}
}

void Reset_span_buckling_settings()
{
    Zolm_check(span_count >= 1 && span_count <= max_spans, "a span count the beam cannot have");
    Form& main = Main_form();
    for (int s = 1; s <= span_count; ++s) {
        end_stiffener_type[s] = 0;
        web_stiffeners_off(s);
        ltb_k_option_bot[s] = k_option_one;
        ltb_k_option_top[s] = k_option_one;
        ltb_k_bot[s] = 1.0f;
        ltb_k_top[s] = 1.0f;
        ltb_restraints_top[s] = 0;
        ltb_restraints_bot[s] = 0;
        c_manual_on[s] = false;
        c_typed_bot[s] = false;
        c_typed_top[s] = false;
        top_flange_restrained[s] = 0;
        bot_flange_restrained[s] = 0;
    }
    main.set_visible("cmd_detres", true);
    for (int k = 1; k <= last_diagram_label; ++k) {
        const bool shown = k < span_count;
        main.set_visible(Control_name("Lbl_span_no", k), shown);
        main.set_visible(Control_name("Lbl_ok", k), shown);
    }
    for (int16_t s = 1; s <= span_count; ++s)
        Calc_section(s);
    Display_section();
    Redraw_buckling_sketch(span_count_sketch_y0);
}

void Span_length_changed_stiffener(int16_t index)
{
    Zolm_check(index >= 0 && index < max_spans, "a span-length box that does not exist");
    web_stiffeners_off(index + 1);
    Redraw_buckling_sketch(buck_sketch_standard_y0);
}
