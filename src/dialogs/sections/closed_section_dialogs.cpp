// The rows of the boxes and the hat-shaped boxes in the dimension-entry pattern, and their own handlers.
#include "dialogs/sections/closed_section_dialogs.h"

#include <string>

#include "analysis/recalculation.h"
#include "annex/annex_pictures.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/windows.h"
#include "sections/box_nonsymmetric_properties.h"
#include "sections/hat_box_properties.h"
#include "sections/welded_box.h"

namespace {
// shallowest is also the bound b2 must exceed in the symmetric hat box. narrowest decides which
// refusal box_a_range gives, and is the lower bound of hsq2's b1.
constexpr float thinnest_plate = 0.1f;
constexpr float shallowest = 50;
constexpr float narrowest = 5;

// The fields are listed in braces by position, so the order of these arguments must follow
// Dimension_field's members.
Dimension_field plain(const char* field, const char* label, float& (*global)(), const char* format, float minimum,
                      const char* message, const char* enter_to)
{
    return {field, label, global, format, minimum, message, enter_to};
}
Dimension_field thickness(const char* field, const char* label, float& (*global)(), const char* message,
                          const char* enter_to)
{
    return {field, label, global, "##0.0", thinnest_plate, message, enter_to};
}
// Minimum 0 and an empty message are left in place; the range function decides acceptance and
// gives its own refusal text.
Dimension_field ranged(const char* field, const char* label, float& (*global)(), const char* format,
                       std::optional<Field_refusal> (*range)(float), const char* enter_to)
{
    Dimension_field f{field, label, global, format, 0, "", enter_to};
    f.range = range;
    return f;
}

// a: webs flush with the flange edges (0) up to webs that touch (b/2 - tw, refused). A width left under 5 by
// a refusal makes the bound meaningless: the user is sent to the width first.
std::optional<Field_refusal> box_a_range(float a)
{
    // For b = 200 and tw = 10 the limit is 90: a = 89 is accepted and a = 90 refused.
    if (a < 0)
        return Field_refusal{" a >= 0 "};
    const float limit = box_b / 2 - box_tw;
    if (limit > a)
        return std::nullopt;
    if (box_b >= narrowest)
        return Field_refusal{" a < b/2-tw "};
    return Field_refusal{nullptr, "istb1"};
}

std::optional<Field_refusal> hsq_b2_range(float b2)
{
    // For b1 = 300 and tw = 8 the limit is 284: b2 = 284 is accepted and 283 refused.
    if (b2 <= shallowest)
        return Field_refusal{" b2 > 50 "};
    const float limit = hsq_b1 - 2 * hsq_tw;
    if (limit > b2)
        return Field_refusal{" b2 >= b1-2*tw "};
    return std::nullopt;
}
std::optional<Field_refusal> c_range(float c, float b1)
{
    // Both ends are included: for b1 = 200, c may be 0 to 100.
    const float limit = b1 / 2;
    if (c < 0 || c > limit)
        return Field_refusal{" 0 <= c <= b1/2 "};
    return std::nullopt;
}
std::optional<Field_refusal> hsq_c_range(float c)
{
    return c_range(c, hsq_b1);
}
std::optional<Field_refusal> hsq2_c_range(float c)
{
    return c_range(c, hsq2_b1);
}
std::optional<Field_refusal> hsq2_b1_range(float b1)
{
    // For b2 = 300 and c = 40, b1 is accepted from 5 to 260, both ends included.
    const float limit = hsq2_b2 - hsq2_c;
    if (b1 < narrowest || b1 > limit)
        return Field_refusal{" 5 < b1 < (b2-c) "};
    return std::nullopt;
}
std::optional<Field_refusal> load_share_range(float share)
{
    // Both ends are included, so 50 and 90 are accepted.
    if (share < 50 || share > 90)
        return Field_refusal{" 50% <= Load on one flange <= 90% "};
    return std::nullopt;
}

// The box with unequal flanges. Its b2 message names the web distance c "a", as the box's own field does.
// A top flange wider than the bottom one needs no 50 mm; it takes c out to its overhang where c was less.
constexpr float narrowest_box2_flange = 50;
// This is a named function because it serves both as the c field's accessor and as the target of
// box2_c_adjusted. A widened c therefore lands in the value that field shows.
float& box2_c_global()
{
    return box2_c;
}
std::optional<Field_refusal> box2_b1_range(float b1)
{
    // b1 = 30 is accepted when b2 = 20 (top flange wider) but refused when b2 = 100.
    if (b1 > box2_b2 || b1 >= narrowest_box2_flange)
        return std::nullopt;
    return Field_refusal{" b1 >= 50 "};
}
std::optional<Field_adjustment> box2_c_adjusted(float b1)
{
    // For b2 = 200 and c = 20, b1 = 300 gives an overhang of 50, so c becomes 50. b1 = 220 gives
    // an overhang of 10 and leaves c at 20.
    if (!(b1 > box2_b2))
        return std::nullopt;
    const float overhang = (b1 - box2_b2) / 2;
    if (!(overhang > box2_c))
        return std::nullopt;
    return Field_adjustment{box2_c_global, overhang, " c adjusted "};
}
std::optional<Field_refusal> box2_b2_range(float b2)
{
    // For tw = 10 and c = 30, b2 = 40 is accepted and 39 refused.
    const float limit = box2_tw + box2_c;
    if (limit <= b2)
        return std::nullopt;
    return Field_refusal{" b2 >= (a+tw) "};
}

// Each check hands the current globals of its section to that section's own plate test.
bool box2_computable()
{
    return Box_nonsymmetric_plates_form_a_box({box2_h, box2_b1, box2_b2, box2_c, box2_tw, box2_tf1, box2_tf2});
}

bool box_computable()
{
    return Welded_box_plates_form_a_box(box_h, box_b, box_a, box_tw, box_tf);
}
bool hsq_computable()
{
    return Hat_box_plates_form_a_section({hsq_h, hsq_b1, hsq_b2, hsq_c, hsq_tw, hsq_tf1, hsq_tf2},
                                         Hsq_weld_allowance());
}
bool hsq2_computable()
{
    return Hat_box_plates_form_a_section({hsq2_h, hsq2_b1, hsq2_b2, hsq2_c, hsq2_tw, hsq2_tf1, hsq2_tf2},
                                         hsq2_weld_allowance);
}

void box_load(const char* dialog)
{
    // The explanation picture starts hidden; Explanation_Picture_Click shows it and
    // Explanation_picture_Click hides it again.
    Form& form = Window(dialog);
    form.set_icon("Picture", glasses_picture_name);
    form.set_icon("Picture1", box_weld_sketch_picture);
    form.set_icon("picbox", box_weld_table_picture);
    form.set_visible("picbox", false);
}
void hat_load(const char* dialog)
{
    Form& form = Window(dialog);
    form.set_icon("Picture", glasses_picture_name);
    form.set_icon("Pichsq", hat_flange_loading_picture);
    form.set_visible("Pichsq", false);
}

float& hsq_tw_global()
{
    return hsq_tw;
}
}

Dimension_entry_dialog Welded_box_dialog()
{
    // Enter moves isth → istb1 → ista → isttw → isttf and back to isth.
    Dimension_field a = ranged("ista", "a =", []() -> float& { return box_a; }, "##0", box_a_range, "isttw");
    return {.dialog = "p23",
            .caption = "Box - Double symmetric",
            .type = section_welded_box,
            .drawing = "pic23",
            .fields = {plain("isth", "h =", []() -> float& { return box_h; }, "##0", shallowest, " h >= 50 ", "istb1"),
                       plain("istb1", "b =", []() -> float& { return box_b; }, "##0", narrowest, " b >= 5 ", "ista"), a,
                       thickness("isttw", "tw =", []() -> float& { return box_tw; }, " tw >= 0.1 ", "isttf"),
                       thickness("isttf", "tf =", []() -> float& { return box_tf; }, " tf >= 0.1 ", "isth")},
            .computable = box_computable,
            .clicks = {{"oweld0", Box_oweld0_Click},
                       {"oweld1", Box_oweld1_Click},
                       {"Picture", Explanation_Picture_Click},
                       {"picbox", Explanation_picture_Click}},
            .on_load = box_load};
}

Dimension_entry_dialog Hat_box_dialog(bool bottom_flange_both_sides)
{
    const std::vector<Dimension_click> clicks = {{"opthsq0", Hat_opthsq0_Click},
                                                 {"opthsq1", Hat_opthsq1_Click},
                                                 {"Picture", Explanation_Picture_Click},
                                                 {"Pichsq", Explanation_picture_Click}};
    // Both variants share the clicks and the load handler. Only the symmetric one has the
    // load-share field, and no field's Enter leads to it; its own Enter goes to isth.
    if (bottom_flange_both_sides) {
        Dimension_field c = ranged("istc", "c =", []() -> float& { return hsq_c; }, "##0.0", hsq_c_range, "isttw");
        Dimension_field tw = thickness("isttw", "tw =", hsq_tw_global, " tw >= 0.1 ", "isttf1");
        return {.dialog = "p24",
                .caption = "HSQ -  symmetric flanges",
                .type = section_hat_box_equal,
                .drawing = "pic24",
                .fields = {plain("isth", "h =", []() -> float& { return hsq_h; }, "##0", shallowest, " h >= 50 ", "istb1"),
                           plain("istb1", "b1 =", []() -> float& { return hsq_b1; }, "##0", narrowest, " b >= 5 ", "istb2"),
                           ranged("istb2", "b2 =", []() -> float& { return hsq_b2; }, "##0", hsq_b2_range, "istc"), c, tw,
                           thickness("isttf1", "tf1 =", []() -> float& { return hsq_tf1; }, " tf1 >= 0.1 ", "isttf2"),
                           thickness("isttf2", "tf2 =", []() -> float& { return hsq_tf2; }, " tf2 >= 0.1 ", "isth"),
                           ranged("iload", "Max loading on one flange (%):", []() -> float& { return hsq_load_share_pct; },
                                  "##0", load_share_range, "isth")},
                .computable = hsq_computable,
                .clicks = clicks,
                .on_load = hat_load};
    }
    // This variant uses the hsq2_ globals. b1 is ranged against b2 and c, while b2 only needs a
    // minimum of 5.
    Dimension_field c = ranged("istc", "c =", []() -> float& { return hsq2_c; }, "##0.0", hsq2_c_range, "isttw");
    Dimension_field tw = thickness("isttw", "tw =", []() -> float& { return hsq2_tw; }, " tw >= 0.1 ", "isttf1");
    return {.dialog = "p25",
            .caption = "HSQ - Non symmetric flanges",
            .type = section_hat_box_unequal,
            .drawing = "pic25",
            .fields = {plain("isth", "h =", []() -> float& { return hsq2_h; }, "##0", shallowest, " h >= 50 ", "istb1"),
                       ranged("istb1", "b1=", []() -> float& { return hsq2_b1; }, "##0", hsq2_b1_range, "istb2"),
                       plain("istb2", "b2=", []() -> float& { return hsq2_b2; }, "##0", narrowest, " b2 >= 5 ", "istc"), c,
                       tw, thickness("isttf1", "tf1 =", []() -> float& { return hsq2_tf1; }, " tf1 >= 0.1 ", "isttf2"),
                       thickness("isttf2", "tf2 =", []() -> float& { return hsq2_tf2; }, " tf2 >= 0.1 ", "isth")},
            .computable = hsq2_computable,
            .clicks = clicks,
            .on_load = hat_load};
}

// Sized a little taller than the other section dialogs and centred on the screen, as it always was.
Dimension_entry_dialog Unequal_flange_box_dialog()
{
    Dimension_field b1 = ranged("istb1", "b1=", []() -> float& { return box2_b1; }, "##0", box2_b1_range, "istb2");
    // b1 carries both a range and an adjustment, so an accepted b1 wider than b2 can move c out.
    b1.adjust = box2_c_adjusted;
    return {.dialog = "p27",
            .caption = "BOX - Non symmetric flanges",
            .type = section_box_unequal,
            .drawing = "pic27",
            .fields = {plain("isth", "h =", []() -> float& { return box2_h; }, "##0", shallowest, " h >= 50 ", "istb1"),
                       b1, ranged("istb2", "b2=", []() -> float& { return box2_b2; }, "##0", box2_b2_range, "istc"),
                       plain("istc", "c =", box2_c_global, "##0", 0, " c >= 0 ", "isttw"),
                       thickness("isttw", "tw =", []() -> float& { return box2_tw; }, " tw >= 0.1 ", "isttf1"),
                       thickness("isttf1", "tf1 =", []() -> float& { return box2_tf1; }, " tf1 >= 0.1 ", "isttf2"),
                       thickness("isttf2", "tf2 =", []() -> float& { return box2_tf2; }, " tf2 >= 0.1 ", "isth")},
            .computable = box2_computable,
            .load_height_factor = 1.1,
            .centred_on_screen = true};
}

const char* Explanation_picture_box(const char* dialog)
{
    // Any dialog other than p23 gets "Pichsq", the picture that both hat-box dialogs load.
    return std::string(dialog) == "p23" ? "picbox" : "Pichsq";
}

void Explanation_Picture_Click(const char* dialog)
{
    Form& form = Window(dialog);
    const char* box = Explanation_picture_box(dialog);
    const double w = form.width(dialog), h = form.height(dialog);
    const double bw = form.width(box), bh = form.height(box);
    // The picture is centred across the dialog. For h = 6000 and bh = 2000, picbox's top is (3000
    // − 1000) × 1.1 = 2200, and Pichsq's top is 3000 − 400 = 2600.
    form.set_left(box, w / 2 - bw / 2);
    if (std::string(box) == "picbox")
        form.set_top(box, (h / 2 - bh / 2) * 1.1);
    else
        form.set_top(box, h / 2 - 0.2 * bh);
    form.set_visible(box, true);
}

void Explanation_picture_Click(const char* dialog)
{
    Window(dialog).set_visible(Explanation_picture_box(dialog), false);
}

// Each option stores its value and recalculates everything. The dialog name passed in is not used.
void Box_oweld0_Click(const char*)
{
    box_weld_option = 0;
    Recalculate_all();
}
void Box_oweld1_Click(const char*)
{
    box_weld_option = 1;
    Recalculate_all();
}
void Hat_opthsq0_Click(const char*)
{
    hsq_flange_load_option = 0;
    Recalculate_all();
}
void Hat_opthsq1_Click(const char*)
{
    hsq_flange_load_option = 1;
    Recalculate_all();
}
