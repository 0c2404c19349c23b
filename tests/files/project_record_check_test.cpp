// A project record that fails its check is refused as a whole before anything is read: one message, that of
// the reader that takes the refused field (or, for a value that is no finite number where a window shows it,
// one that names it), and the model and the windows as they were.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "files/project_file_fixture.h"
#include "files/project_record_check.h"
#include "input/load_dialog_fixture.h"
#include "model/section_types.h"

namespace {
// The model part's reader shows this text when it refuses a record. It is compared character for
// character, spacing and all, so any change to that reader's wording must be made here as well.
constexpr const char* model_part_message = "Error occurred trying to Use Open_bjelk  , please retry.";
// This is the steel part's counterpart of the text above. It is expected for every
// Project_part::steel case that sets no message of its own.
constexpr const char* steel_part_message = "Error to Open_NS , please retry. Error =9";
// A quiet NaN and the positive infinity below are the two kinds of value that the named messages
// call no finite number. The cases negate infinity to test minus infinity as well.
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// One row of the RefusedRecord table. The label names the test and is printed on failure. damage
// changes a good saved record. part picks which reader's message is expected, unless message
// replaces it with an exact text.
struct Refusal_case {
    const char* label;
    std::function<void(Project_record&)> damage;
    Project_part part;
    const char* message = nullptr;  // nullptr: the message of the part's reader
};

// GoogleTest calls this to print a failing parameter. Only the label is printed, because a
// std::function member has nothing readable to show.
void PrintTo(const Refusal_case& c, std::ostream* os)
{
    *os << c.label;
}

// What a user sees of the project: the main window's inputs and the load dialogs' rows.
std::vector<std::string> shown_project()
{
    // The entries are pushed in one fixed order, so two snapshots taken by this function can be
    // compared element by element with ==.
    std::vector<std::string> shown;
    Form& main = Main_form();
    // These are the main window's project name, id, material field and the label that shows the
    // z-distance. Their texts are taken as they appear.
    for (const char* control : {"txtprosjekt", "txtid", "ifyk", "Lbl_zdist_val"})
        shown.push_back(main.text(control));
    // Five numbered pairs: each text box with its visibility appended, then the value of the
    // matching option control. Control_name builds each control name from the prefix and the
    // index.
    for (int i = 0; i < 5; ++i) {
        const std::string box = Control_name("Txtfelt", i);
        shown.push_back(main.text(box) + (main.visible(box) ? " shown" : " hidden"));
        shown.push_back(std::to_string(main.value(Control_name("Optfelt", i))));
    }
    // Check boxes and option buttons are recorded by value, turned into text so they fit the same
    // list of strings.
    for (const char* box : {"Check_vipping", "CheckElastic", "Check_profilvekt", "Opt_610a", "Opt_loadcomb1"})
        shown.push_back(std::to_string(main.value(box)));
    // The selected index of the combo box, which is not its text, so a change of selection that
    // keeps the text still shows.
    shown.push_back(std::to_string(main.list_index("cbofyk")));
    // Three load cases times four load kinds makes twelve grids. Each grid's own row count decides
    // how many span fields of its dialog are read.
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            for (int row = 0; row < grid.rows; ++row)
                shown.push_back(Dialog(load_case).text(grid.span_field(row)));
        }
    return shown;
}

class RefusedRecord : public Project_file_fixture, public testing::WithParamInterface<Refusal_case> {};

TEST_P(RefusedRecord, ChangesNothing)
{
    // GetParam returns the Refusal_case row for this instance of the test.
    const Refusal_case& c = GetParam();
    // The example project the program starts with, saved, damaged, and opened over a project of three spans.
    Project_record file = Saved_record();
    // The record is damaged before the current project is set up, so the later read sees a record
    // that matches neither the starting state nor the state in front of it.
    c.damage(file);
    // Three spans with support codes R and I. This differs from the file, so a read that applied
    // even part of the record would show up in the comparisons below.
    Set_beam({4.0f, 6.0f, 5.0f}, "R", "I");
    // A project name the file does not hold, so that reading just the name field would make the
    // check at the end fail.
    Main_form().set_text("txtprosjekt", "Current project");
    // These snapshots, taken after setup and before the read, are what the expectations after
    // Read_project must find unchanged: the record, what the windows show, the number of sketch
    // items and the recalculation passes.
    const Project_record before = Saved_record();
    const std::vector<std::string> shown_before = shown_project();
    const size_t sketch_items = Recorded_window(main_window_name).recorded_picture("Picfelt").items.size();
    const int passes = recalculation_pass_count;

    // Read_project returns false when it refuses the record.
    EXPECT_FALSE(Read_project(file));
    // ASSERT rather than EXPECT, so that shown[0] below is not read when no message was logged.
    // Exactly one message is the rule, not at least one.
    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    const auto& message = Recorded_message_log().shown[0];
    // The expected text is chosen in this order. An explicit message wins. Otherwise the part
    // picks the reader's text. For example, "span count 6" sets no message and part model, so
    // model_part_message is expected.
    EXPECT_EQ(message.text, c.message                        ? c.message
                            : c.part == Project_part::model ? model_part_message
                                                            : steel_part_message);
    EXPECT_EQ(message.title, "") << "the program's title";
    EXPECT_EQ(message.icon, Msg_icon::warning);
    // The busy flag must be clear again after the refusal.
    EXPECT_FALSE(busy);
    // Each of these four checks compares with a snapshot taken before the read, so any field
    // written, window changed, sketch redrawn or recalculation run fails the test.
    EXPECT_EQ(Saved_record(), before);
    EXPECT_EQ(shown_project(), shown_before);
    EXPECT_EQ(Recorded_window(main_window_name).recorded_picture("Picfelt").items.size(), sketch_items);
    EXPECT_EQ(recalculation_pass_count, passes);
}

void use_annex(Project_record& r)
{
    // Selecting annex "Use" puts the user's own factors in play. The cases labelled "under Use"
    // apply this before changing a factor.
    r.annex_code = "Use";
}

// The factors typed for span 2's bottom flange of a section of `type`, C3 infinite.
std::function<void(Project_record&)> infinite_typed_c3(int16_t type)
{
    return [type](Project_record& r) {
        r.section_type = type;
        // Index 2 is set to -1 in both flag arrays, the value these cases use for a set flag. This
        // marks span 2's bottom flange as having typed factors.
        r.c_manual_on[2] = -1;
        r.c_typed_bot[2] = -1;
        r.c3_manual_bot[2] = infinity;
    };
}

// A section of `type` with `value` in dimension slot index k and 100 in the others; a general section's class
// option `class_option`.
std::function<void(Project_record&)> section_slot(int16_t type, size_t k, float value, int16_t class_option = 0)
{
    // Every slot is filled with 100 first, so only slot k holds the damaged value. class_option
    // defaults to 0, which the general-section cases use as the first layout.
    return [=](Project_record& r) {
        r.section_type = type;
        r.general_class_option = class_option;
        r.dimension_slot.fill(100.0f);
        r.dimension_slot.at(k) = value;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusedRecord,
    testing::Values(
        Refusal_case{"span count 6", [](Project_record& r) { r.span_count = 6; }, Project_part::model},
        Refusal_case{"span count 0", [](Project_record& r) { r.span_count = 0; }, Project_part::model},
        Refusal_case{"11 G point loads", [](Project_record& r) { r.n_load_g_point = 11; }, Project_part::model},
        Refusal_case{"7 Q2 moment loads", [](Project_record& r) { r.n_load_q2_moment = 7; }, Project_part::model},
        Refusal_case{"a negative count", [](Project_record& r) { r.n_load_q1_trap = -1; }, Project_part::model},
        Refusal_case{"a G point load on span 7",
                     [](Project_record& r) {
                         // One counted G point load, whose row 1 gives span 7 with finite values
                         // after it. Only the span number is out of range.
                         r.n_load_g_point = 1;
                         r.load_g_point(1, 0) = 7.0f;
                         r.load_g_point(1, 1) = 10.0f;
                         r.load_g_point(1, 2) = 1.0f;
                     },
                     Project_part::model},
        // 0.5 rounds to the even 0, 5.5 to 6: no span either way.
        Refusal_case{"a G uniform load on span 0.5", [](Project_record& r) { r.load_g_uniform(1, 0) = 0.5f; },
                     Project_part::model},
        Refusal_case{"a Q1 uniform load on span 5.5", [](Project_record& r) { r.load_q1_uniform(2, 0) = 5.5f; },
                     Project_part::model},
        Refusal_case{"a G load on span 1e30", [](Project_record& r) { r.load_g_uniform(1, 0) = 1e30f; },
                     Project_part::model},
        Refusal_case{"a Q2 point load on span 0",
                     [](Project_record& r) {
                         // Q2 point loads keep their spans in a separate integer array, so here
                         // span 0 is stored as an integer, not as a float to be rounded.
                         r.n_load_q2_point = 1;
                         r.load_q2_point_span[1] = 0;
                     },
                     Project_part::model},
        Refusal_case{"start code X", [](Project_record& r) { r.start_support_code = "X"; }, Project_part::model},
        Refusal_case{"end code of two letters", [](Project_record& r) { r.end_support_code = "RR"; },
                     Project_part::model},
        Refusal_case{"psi0 index 9", [](Project_record& r) { r.psi0_index_q1 = 9; }, Project_part::model},
        Refusal_case{"psi0 index -1", [](Project_record& r) { r.psi0_index_q2 = -1; }, Project_part::model},
        Refusal_case{"combination type 3", [](Project_record& r) { r.load_combination_type = 3; },
                     Project_part::model},
        Refusal_case{"Swedish class 4",
                     [](Project_record& r) {
                         // Class 4 is refused under the Swedish annex. The passing case of a
                         // Danish class 0 under the same annex shows that a class of another annex
                         // is left alone.
                         r.annex_code = "Swe";
                         r.safety_class_swe = 4;
                     },
                     Project_part::model},
        Refusal_case{"Norwegian class 3",
                     [](Project_record& r) {
                         r.annex_code = "Nor";
                         r.reliability_class_nor = 3;
                     },
                     Project_part::model},
        // A value that is no finite number is named where a window shows it; elsewhere the reader's message
        // stays.
        Refusal_case{"a NaN span length", [](Project_record& r) { r.span_length[1] = not_a_number; },
                     Project_part::model,
                     "The file was not opened. Length of spans (m): span 1 is no finite number."},
        Refusal_case{"a NaN span length beyond the span count",
                     [](Project_record& r) { r.span_length[3] = not_a_number; }, Project_part::model},
        Refusal_case{"a -inf user factor", [](Project_record& r) { r.user_factor_q2_sls_b = -infinity; },
                     Project_part::model,
                     "The file was not opened. User defined loadfactors, Lastfaktorer (b): SLS (Q2) is no finite "
                     "number."},
        Refusal_case{"a NaN national load factor", [](Project_record& r) { r.load_factor_q1_610a = not_a_number; },
                     Project_part::model},
        Refusal_case{"an infinite G load beyond the count", [](Project_record& r) { r.load_g_point(9, 1) = infinity; },
                     Project_part::model},
        Refusal_case{"a span of 1.2e-38 m", [](Project_record& r) { r.span_length[1] = 1.2e-38f; },
                     Project_part::model},
        Refusal_case{"a span of 3e37 m", [](Project_record& r) { r.span_length[2] = 3e37f; }, Project_part::model},
        Refusal_case{"an infinite load", [](Project_record& r) { r.load_q1_uniform(1, 1) = infinity; },
                     Project_part::model,
                     "The file was not opened. Q1, Uniform loads, row 1: q is no finite number."},
        Refusal_case{"annex Xyz", [](Project_record& r) { r.annex_code = "Xyz"; }, Project_part::model},
        Refusal_case{"language Fra", [](Project_record& r) { r.language_code = "Fra"; }, Project_part::model},
        Refusal_case{"user_factor_g_uls_a 0 under Use",
                     [](Project_record& r) {
                         // 0 and 0.01 are both refused under "Use". RecordCheck passes 0.011, so
                         // the limit lies between 0.01 and 0.011.
                         use_annex(r);
                         r.user_factor_g_uls_a = 0;
                     },
                     Project_part::model},
        Refusal_case{"user_factor_q2_sls_b 0.01 under Use",
                     [](Project_record& r) {
                         use_annex(r);
                         r.user_factor_q2_sls_b = 0.01f;
                     },
                     Project_part::model},
        Refusal_case{"row_hea 24", [](Project_record& r) { r.selection_slot[0] = 24; }, Project_part::steel},
        Refusal_case{"row_hea -1", [](Project_record& r) { r.selection_slot[0] = -1; }, Project_part::steel},
        Refusal_case{"section type 26", [](Project_record& r) { r.section_type = 26; }, Project_part::steel},
        Refusal_case{"section type 0", [](Project_record& r) { r.section_type = 0; }, Project_part::steel},
        Refusal_case{"UB subtype 4",
                     [](Project_record& r) {
                         r.section_type = section_british_u;
                         r.selection_slot[11] = 4;
                     },
                     Project_part::steel},
        Refusal_case{"UC row 31 of 31",
                     [](Project_record& r) {
                         r.section_type = section_british_u;
                         r.selection_slot[11] = british_ub;
                         r.selection_slot[13] = 31;
                     },
                     Project_part::steel},
        Refusal_case{"CH subtype 3",
                     [](Project_record& r) {
                         r.section_type = section_british_c;
                         r.selection_slot[17] = 3;
                     },
                     Project_part::steel},
        Refusal_case{"k option 0 on span 2", [](Project_record& r) { r.ltb_k_option_top[2] = 0; },
                     Project_part::steel},
        Refusal_case{"k option 6 on span 1", [](Project_record& r) { r.ltb_k_option_bot[1] = 6; },
                     Project_part::steel},
        Refusal_case{"7 restraint points", [](Project_record& r) { r.ltb_restraints_top[1] = 7; },
                     Project_part::steel},
        // A steel value that is no finite number is named where a window shows it, as the reader would take
        // it; one the reader passes over, or no window shows, keeps the reader's message.
        Refusal_case{"a NaN load level", [](Project_record& r) { r.load_level_z = not_a_number; },
                     Project_part::steel,
                     "The file was not opened. Load level (for all spans): z- distance from Cog (mm) is no finite "
                     "number."},
        Refusal_case{"an infinite eta", [](Project_record& r) { r.eta_user = infinity; }, Project_part::steel,
                     "The file was not opened. En 1993-1-1 National Annex Settings, Shear acc to 6.2.6 (3): "
                     "Factor (n) is no finite number."},
        Refusal_case{"a NaN gamma_M0", [](Project_record& r) { r.gamma_m0_user = not_a_number; },
                     Project_part::steel,
                     "The file was not opened. En 1993-1-1 National Annex Settings, Partial factors (ch.6.1): "
                     "Section Control gm0 is no finite number."},
        Refusal_case{"a -inf E", [](Project_record& r) { r.steel_e_input = -infinity; }, Project_part::steel,
                     "The file was not opened. Material: E-modulus is no finite number."},
        Refusal_case{"a NaN fy before a NaN E",
                     [](Project_record& r) {
                         // Both values are damaged, but only fyk is named. This shows the message
                         // comes from the first offending field in the order the reader takes
                         // them.
                         r.steel_fy = not_a_number;
                         r.steel_e_input = not_a_number;
                     },
                     Project_part::steel,
                     "The file was not opened. Steel data, Material (MPa): fyk is no finite number."},
        Refusal_case{"a NaN k of span 1's top flange", [](Project_record& r) { r.ltb_k_top[1] = not_a_number; },
                     Project_part::steel,
                     "The file was not opened. Lateral Torsional buckling length, Top flange, span 1: k is no finite "
                     "number."},
        Refusal_case{"a NaN k beyond the span count", [](Project_record& r) { r.ltb_k_bot[3] = not_a_number; },
                     Project_part::steel},
        Refusal_case{"a typed C3 of the singly symmetric I", infinite_typed_c3(section_mono_i), Project_part::steel,
                     "The file was not opened. C-factors and Torsional buckling Capacity in (kNm), Bottom flange, "
                     "span 2: C3 is no finite number."},
        Refusal_case{"a C3 of a doubly symmetric section", infinite_typed_c3(section_hea), Project_part::steel},
        Refusal_case{"a C1 of a flange whose factors were not typed",
                     [](Project_record& r) {
                         // Span 1 has typed factors for its bottom flange only. So the top
                         // flange's C1, though NaN, is not on show and gets the reader's message.
                         r.c_manual_on[1] = -1;
                         r.c_typed_bot[1] = -1;
                         r.c1_manual_top[1] = not_a_number;
                     },
                     Project_part::steel},
        Refusal_case{"an infinite stiffener spacing", [](Project_record& r) { r.web_stiffener_spacing[2] = infinity; },
                     Project_part::steel,
                     "The file was not opened. Vertical web stiffener, span 2: a is no finite number."},
        Refusal_case{"a welded box's NaN a", section_slot(section_welded_box, 4, not_a_number), Project_part::steel,
                     "The file was not opened. Box - Double symmetric: a is no finite number."},
        Refusal_case{"an unequal hat section's b1", section_slot(section_hat_box_unequal, 1, -infinity),
                     Project_part::steel,
                     "The file was not opened. HSQ - Non symmetric flanges: b1 is no finite number."},
        Refusal_case{"a general section's -inf Iz", section_slot(section_general, 6, -infinity), Project_part::steel,
                     "The file was not opened. General profile (welded): Iz is no finite number."},
        Refusal_case{"a general section's stored +inf Wel,y", section_slot(section_general, 8, infinity, 1),
                     Project_part::steel,
                     "The file was not opened. General profile (welded): Wel,y is no finite number."},
        Refusal_case{"a general section's +inf Wel,y in the first layout", section_slot(section_general, 8, infinity),
                     Project_part::steel},
        Refusal_case{"a general section's NaN plate thickness", section_slot(section_general, 0, not_a_number),
                     Project_part::steel},
        Refusal_case{"a NaN in another family's slot", section_slot(section_hea, 0, not_a_number),
                     Project_part::steel},
        Refusal_case{"a NaN hat section's share under another family",
                     [](Project_record& r) { r.hsq_load_share_pct = not_a_number; }, Project_part::steel,
                     "The file was not opened. HSQ -  symmetric flanges: Max loading on one flange (%) is no finite "
                     "number."},
        Refusal_case{"a welded box's NaN weld option",
                     [](Project_record& r) {
                         // The returned function is called at once to make a welded box with a
                         // finite a of 5. After that only the weld option is damaged, so the weld
                         // option is the field the message names.
                         section_slot(section_welded_box, 4, 5.0f)(r);
                         r.box_weld_option = not_a_number;
                     },
                     Project_part::steel,
                     "The file was not opened. Box - Double symmetric: Weldsize (buckling curves) is no finite "
                     "number."},
        Refusal_case{"a NaN weld option of another section",
                     [](Project_record& r) { r.box_weld_option = not_a_number; }, Project_part::steel},
        Refusal_case{"E 0", [](Project_record& r) { r.steel_e_input = 0; }, Project_part::steel},
        Refusal_case{"fy 0", [](Project_record& r) { r.steel_fy = 0; }, Project_part::steel},
        Refusal_case{"gamma_m0_user 0 under Use",
                     [](Project_record& r) {
                         use_annex(r);
                         r.gamma_m0_user = 0;
                     },
                     Project_part::steel},
        Refusal_case{"eta_user -1 under Use",
                     [](Project_record& r) {
                         use_annex(r);
                         r.eta_user = -1;
                     },
                     Project_part::steel},
        // The reader takes these whatever the annex: a later switch to "Use" would compute with them.
        Refusal_case{"user_factor_g_uls_a 0 under another annex", [](Project_record& r) { r.user_factor_g_uls_a = 0; },
                     Project_part::model},
        Refusal_case{"gamma_m0_user 0 under another annex", [](Project_record& r) { r.gamma_m0_user = 0; },
                     Project_part::steel},
        Refusal_case{"fy 1e30", [](Project_record& r) { r.steel_fy = 1e30f; }, Project_part::steel},
        Refusal_case{"gamma_m0_user 1e-30 under Use",
                     [](Project_record& r) {
                         use_annex(r);
                         r.gamma_m0_user = 1e-30f;
                     },
                     Project_part::steel}),
    [](const auto& info) { return Test_name_of_label(info.param.label); });

// A plain fixture for calling Refused_project_part directly, without going through Read_project.
class RecordCheck : public Project_file_fixture {};

// Values the program can write, at the edges of what the check lets through.
TEST_F(RecordCheck, PassesWhatTheProgramWrites)
{
    const Project_record written = Saved_record();
    // std::nullopt means that neither part is refused. The unchanged saved record must pass before
    // any edge is tried.
    ASSERT_EQ(Refused_project_part(written), std::nullopt);
    const std::vector<std::pair<const char*, std::function<void(Project_record&)>>> cases = {
        {"fy 50", [](Project_record& r) { r.steel_fy = 50; }},
        {"a span beyond the span count", [](Project_record& r) { r.load_g_uniform(1, 0) = 5.0f; }},
        {"span 2.5 rounds to 2", [](Project_record& r) { r.load_g_uniform(1, 0) = 2.5f; }},
        {"a span of length 0", [](Project_record& r) { r.span_length[2] = 0; }},
        {"spans of 0.001 and 1000 m", [](Project_record& r) {
             r.span_length[1] = 0.001f;
             r.span_length[2] = 1000.0f;
         }},
        {"E 1000", [](Project_record& r) { r.steel_e_input = 1000; }},
        {"a general section storing load level 7", [](Project_record& r) {
             r.section_type = section_general;
             r.load_level_option = 7;
         }},
        {"a Danish class of 0 under the Swedish annex", [](Project_record& r) {
             r.annex_code = "Swe";
             r.safety_class_den = 0;
         }},
        {"k option 0 beyond the span count", [](Project_record& r) { r.ltb_k_option_top[3] = 0; }},
        {"the last HEA row", [](Project_record& r) { r.selection_slot[0] = 23; }},
        {"the user's annex with factors just above 0.01", [](Project_record& r) {
             r.annex_code = "Use";
             r.user_factor_g_sls_a = 0.011f;
         }},
    };
    // Each case changes a fresh copy of the written record, so the edges are tried one at a time
    // and never combined.
    for (const auto& [label, change] : cases) {
        Project_record r = written;
        change(r);
        // The label is streamed after the expectation, so a failure names the edge that was
        // refused.
        EXPECT_EQ(Refused_project_part(r), std::nullopt) << label;
    }
}
}
