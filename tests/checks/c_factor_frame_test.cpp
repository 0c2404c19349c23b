// The moment-factor frame of the buckling dialog, headless on the dialog's recorded form: when the factors
// can be typed and what the frame says in both languages, and the factors and Mb,Rd of each flange's
// governing combination.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "checks/c_factor_frame.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/form.h"
#include "platform/windows.h"

namespace {
Recorded_form& dialog()
{
    Window(buckling_dialog_name);
    return Recorded_window(buckling_dialog_name);
}

const char* const top_boxes[] = {"Txt_c1_top", "Txt_c2_top", "Txt_c3_top"};
const char* const bottom_boxes[] = {"Txt_c1_bot", "Txt_c2_bot", "Txt_c3_bot"};
const char* const load_level_controls[] = {"load1_level", "loadl2", "loadl3", "loadl4", "Txt_zdist"};

// What the frame shows of a flange's boxes: C1 and C2 enabled for typing (C3 is "N/A" for every section of
// these cases, an IPE), or all three disabled.
enum class Boxes { typable, disabled };

struct Frame_case {
    const char* label;
    const char* language;
    int box;  // Cfactor: 0 not ticked, 1 ticked
    bool loaded;
    int top_points, bot_points;
    bool top_continuous, bot_continuous;
    // Expected.
    const char* text;  // Lbl_cfactors
    bool typing_offered;  // Cfactor and Cmd_pic_cvalues visible
    Boxes top, bottom;
    const char* top_note;  // Lbl_nobuck_top ("" as designed: not written)
    const char* bottom_note;
    bool bottom_typed_after;  // c_typed_bot, true before
    bool load_level_enabled;
};
void PrintTo(const Frame_case& c, std::ostream* os)
{
    *os << c.label << " " << c.language;
}

class CFactorFrame : public testing::TestWithParam<Frame_case> {
protected:
    void SetUp() override
    {
        // Span 2 of an IPE whose both flanges were checked in combination 1.
        section_type = section_ipe;
        uf_ltb_max_top_comb[span] = 1;
        uf_ltb_max_bot_comb[span] = 1;
        ltb_mbrd_top[span][1] = 80.0f;
        ltb_mbrd_bot[span][1] = 95.0f;
        c_typed_top[span] = true;
        c_typed_bot[span] = true;
    }
    const int span = 2;
};

const char* const eng_scope = "Only valid for loaded member and flanges with no restraints";
const char* const nor_scope = "Felt som er belastet og flenser uten stagpunkter";
const char* const eng_top_note = " Top flange continuously supported, no lateral torsional buckling";
const char* const eng_bottom_note = " Bottom flange continuously supported, no lateral torsional buckling";
const char* const nor_top_note = " Top flens kontinuerlig staget, ingen vipping av flens";
const char* const nor_bottom_note = " Bunn flens kontinuerlig staget, ingen vipping av flens";
const char* const eng_restrained = "Both flanges are  restrained";
const char* const nor_restrained = "Stagpunkter i top- og bunn flens";
}

TEST_P(CFactorFrame, ShowsWhenFactorsCanBeTyped)
{
    const Frame_case c = GetParam();
    language_code = c.language;
    span_loaded[span] = c.loaded;
    ltb_restraints_top[span] = static_cast<int16_t>(c.top_points);
    ltb_restraints_bot[span] = static_cast<int16_t>(c.bot_points);
    top_flange_restrained[span] = c.top_continuous ? -1 : 0;
    bot_flange_restrained[span] = c.bot_continuous ? -1 : 0;
    Recorded_form& d = dialog();
    d.set_value("Cfactor", c.box);

    Show_c_factor_frame(span);

    EXPECT_EQ(c_manual_on[span], c.box == 1);
    EXPECT_EQ(d.text("Lbl_cfactors"), c.text);
    EXPECT_EQ(d.visible("Cfactor"), c.typing_offered);
    EXPECT_EQ(d.visible("Cmd_pic_cvalues"), c.typing_offered);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d.enabled(top_boxes[i]), c.top == Boxes::typable) << top_boxes[i];
        EXPECT_EQ(d.enabled(bottom_boxes[i]), c.bottom == Boxes::typable) << bottom_boxes[i];
    }
    EXPECT_FALSE(d.enabled("Txt_c3_top"));
    EXPECT_FALSE(d.enabled("Txt_c3_bot"));
    EXPECT_EQ(d.text("Lbl_nobuck_top"), c.top_note);
    EXPECT_EQ(d.text("Lbl_nobuck_bot"), c.bottom_note);
    EXPECT_EQ(c_typed_bot[span], c.bottom_typed_after);
    // The top flange's typed flag is never cleared here.
    EXPECT_TRUE(c_typed_top[span]);
    for (const char* control : load_level_controls)
        EXPECT_EQ(d.enabled(control), c.load_level_enabled) << control;
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, CFactorFrame,
    testing::Values(
        // Ticked, span without load: nothing can be typed.
        Frame_case{"unloaded_ticked", "Eng", 1, false, 0, 0, false, false, "No eksternal load on span", false,
                   Boxes::disabled, Boxes::disabled, "", "", false, true},
        Frame_case{"unloaded_ticked", "Nor", 1, false, 0, 0, false, false, "Ingen last i felt", false,
                   Boxes::disabled, Boxes::disabled, "", "", false, true},
        // Ticked, loaded, bottom flange held at two points: only the free top flange takes typed factors, and
        // the bottom flange goes back to the tables.
        Frame_case{"bottom_points_ticked", "Eng", 1, true, 0, 2, false, false, eng_scope, true, Boxes::typable,
                   Boxes::disabled, "", "", false, true},
        Frame_case{"bottom_points_ticked", "Nor", 1, true, 0, 2, false, false, nor_scope, true, Boxes::typable,
                   Boxes::disabled, "", "", false, true},
        Frame_case{"free_ticked", "Eng", 1, true, 0, 0, false, false, eng_scope, true, Boxes::typable,
                   Boxes::typable, "", "", true, true},
        Frame_case{"free_not_ticked", "Eng", 0, true, 0, 0, false, false, eng_scope, true, Boxes::disabled,
                   Boxes::disabled, "", "", true, true},
        Frame_case{"unloaded_not_ticked", "Nor", 0, false, 0, 0, false, false, "Ingen last i felt", false,
                   Boxes::disabled, Boxes::disabled, "", "", true, true},
        // Not ticked, both flanges continuously restrained: both notes, nothing to offer.
        Frame_case{"both_continuous_not_ticked", "Eng", 0, true, 0, 0, true, true,
                   "Both flanges are continuously restrained", false, Boxes::disabled, Boxes::disabled,
                   eng_top_note, eng_bottom_note, true, true},
        Frame_case{"both_continuous_not_ticked", "Nor", 0, true, 0, 0, true, true, nor_restrained, false,
                   Boxes::disabled, Boxes::disabled, nor_top_note, nor_bottom_note, true, true},
        // Not ticked, bottom continuous and top at points: the restraint text (two blanks) and the bottom note.
        Frame_case{"bottom_continuous_top_points_not_ticked", "Eng", 0, true, 3, 0, false, true, eng_restrained,
                   false, Boxes::disabled, Boxes::disabled, "", eng_bottom_note, true, true},
        Frame_case{"bottom_continuous_top_points_not_ticked", "Nor", 0, true, 3, 0, false, true, nor_restrained,
                   false, Boxes::disabled, Boxes::disabled, "", nor_bottom_note, true, true},
        Frame_case{"top_continuous_bottom_points_not_ticked", "Eng", 0, true, 0, 1, true, false, eng_restrained,
                   false, Boxes::disabled, Boxes::disabled, eng_top_note, "", true, true},
        // Ticked with the same restraints: the same text; the load level stays usable, since the top flange's
        // segments are checked with the load height (C2 zg).
        Frame_case{"bottom_continuous_top_points_ticked", "Eng", 1, true, 3, 0, false, true, eng_restrained,
                   false, Boxes::disabled, Boxes::disabled, "", "", false, true},
        Frame_case{"bottom_continuous_top_points_ticked", "Nor", 1, true, 3, 0, false, true, nor_restrained,
                   false, Boxes::disabled, Boxes::disabled, "", "", false, true},
        // Ticked on an unloaded span the restraint text stands over the no-load text; the load level is left.
        Frame_case{"bottom_continuous_top_points_unloaded_ticked", "Eng", 1, false, 3, 0, false, true,
                   eng_restrained, false, Boxes::disabled, Boxes::disabled, "", "", false, true},
        Frame_case{"both_points_ticked", "Eng", 1, true, 2, 2, false, false, eng_restrained, false,
                   Boxes::disabled, Boxes::disabled, "", "", false, true},
        Frame_case{"both_continuous_ticked", "Nor", 1, true, 0, 0, true, true, nor_restrained, false,
                   Boxes::disabled, Boxes::disabled, "", "", false, true}),
    [](const testing::TestParamInfo<Frame_case>& info) {
        return std::string(info.param.label) + "_" + info.param.language;
    });

namespace {
class CFactorValues : public testing::Test {
protected:
    void SetUp() override
    {
        section_type = section_ipe;
        span_loaded[span] = true;
        // Both flanges governed by combination 3.
        uf_ltb_max_top_comb[span] = 3;
        uf_ltb_max_bot_comb[span] = 3;
        ltb_c1_top[span][3] = 1.127f;
        ltb_c2_top[span][3] = 0.454f;
        ltb_mbrd_top[span][3] = 71.28f;
        ltb_c1_bot[span][3] = 1.348f;
        ltb_c2_bot[span][3] = 0.630f;
        ltb_mbrd_bot[span][3] = 88.04f;
    }
    const int span = 2;
};
}

TEST_F(CFactorValues, FlangesWithoutRestraintPointsShowTheirGoverningCombination)
{
    Show_c_factors(span);

    Recorded_form& d = dialog();
    EXPECT_EQ(d.text("Txt_c1_top"), "1.127");
    EXPECT_EQ(d.text("Txt_c2_top"), "0.454");
    EXPECT_EQ(d.text("Txt_c3_top"), "N/A");
    EXPECT_FALSE(d.enabled("Txt_c3_top"));
    EXPECT_EQ(d.text("Txt_mrycd_top"), "71.3");
    EXPECT_EQ(d.text("Txt_c1_bot"), "1.348");
    EXPECT_EQ(d.text("Txt_c2_bot"), "0.630");
    EXPECT_EQ(d.text("Txt_mrycd_bot"), "88.0");
    // Never enables a box.
    for (const char* box : {"Txt_c1_top", "Txt_c2_top", "Txt_c1_bot", "Txt_c2_bot"})
        EXPECT_TRUE(d.enabled(box)) << box;
}

TEST_F(CFactorValues, SinglySymmetricIShowsC3)
{
    section_type = section_mono_i;
    ltb_c3_top[span][3] = 0.525f;

    Show_c_factors(span);

    EXPECT_EQ(dialog().text("Txt_c3_top"), "0.525");
    EXPECT_TRUE(dialog().enabled("Txt_c3_top"));
}

TEST_F(CFactorValues, UnloadedSpanHasNoC2)
{
    span_loaded[span] = false;

    Show_c_factors(span);

    for (const char* box : {"Txt_c2_top", "Txt_c2_bot"}) {
        EXPECT_EQ(dialog().text(box), "N/A") << box;
        EXPECT_FALSE(dialog().enabled(box)) << box;
    }
    EXPECT_EQ(dialog().text("Txt_c1_top"), "1.127");
}

namespace {
struct Segment_case {
    const char* label;
    float c2_segment;
    const char* c2_shown;
};
void PrintTo(const Segment_case& c, std::ostream* os)
{
    *os << c.label;
}
class CFactorSegment : public CFactorValues, public testing::WithParamInterface<Segment_case> {};
}

// A flange held at points shows its governing segment's C1, and C2 only for a segment that carries transverse
// load (checked with C2 = 0.45 and the load height).
TEST_P(CFactorSegment, RestraintPointsShowTheGoverningSegment)
{
    const Segment_case c = GetParam();
    ltb_restraints_top[span] = 2;
    ltb_c1_seg_top[span][3] = 1.77f;
    ltb_c2_seg_top[span][3] = c.c2_segment;

    Show_c_factors(span);

    Recorded_form& d = dialog();
    EXPECT_EQ(d.text("Txt_c1_top"), "1.770");
    EXPECT_EQ(d.text("Txt_c2_top"), c.c2_shown);
    EXPECT_EQ(d.enabled("Txt_c2_top"), c.c2_segment > 0);
    EXPECT_EQ(d.text("Txt_c3_top"), "N/A");
    EXPECT_EQ(d.text("Txt_mrycd_top"), "71.3");
}

INSTANTIATE_TEST_SUITE_P(Segments, CFactorSegment,
                         testing::Values(Segment_case{"without_transverse_load", 0.0f, "N/A"},
                                         Segment_case{"carrying_load", 0.45f, "0.450"}),
                         [](const auto& info) { return std::string(info.param.label); });

// No combination compressed the bottom flange: its governing combination holds no check, whatever the last
// combination checked found.
TEST_F(CFactorValues, FlangeNotCheckedInItsGoverningCombinationShowsNotAvailable)
{
    ltb_mbrd_bot[span][3] = 0;
    // The last combination checked compressed both flanges somewhere.
    span_no_positive_moment[span] = false;

    Show_c_factors(span);

    Recorded_form& d = dialog();
    for (const char* box : bottom_boxes) {
        EXPECT_EQ(d.text(box), "N/A") << box;
        EXPECT_FALSE(d.enabled(box)) << box;
    }
    EXPECT_EQ(d.text("Txt_mrycd_bot"), "0.0");
    EXPECT_EQ(d.text("Txt_c1_top"), "1.127");
}

// Regression: the last combination checked had no negative moment, but the top flange was checked in its
// governing combination; its factors stand beside its Mb,Rd.
TEST_F(CFactorValues, FactorsFollowTheGoverningCombinationNotTheLastOneChecked)
{
    span_no_negative_moment[span] = true;
    buck_input_span = static_cast<int16_t>(span);

    Show_c_factors(span);

    Recorded_form& d = dialog();
    EXPECT_EQ(d.text("Txt_c1_top"), "1.127");
    EXPECT_EQ(d.text("Txt_c2_top"), "0.454");
    EXPECT_TRUE(d.enabled("Txt_c1_top"));
    EXPECT_EQ(d.text("Txt_mrycd_top"), "71.3");
}

// The frame ends by writing the values, also for a box value that changes nothing else.
TEST_F(CFactorValues, GreyBoxLeavesTheFrameAndShowsTheValues)
{
    c_manual_on[span] = true;
    Recorded_form& d = dialog();
    d.set_text("Lbl_cfactors", "before");
    d.set_value("Cfactor", 2);

    Show_c_factor_frame(span);

    EXPECT_TRUE(c_manual_on[span]);
    EXPECT_EQ(d.text("Lbl_cfactors"), "before");
    EXPECT_EQ(d.text("Txt_c1_top"), "1.127");
}

// A language without texts of its own leaves the label as it was; the rest of the frame still follows.
TEST_F(CFactorValues, OtherLanguageCodeLeavesTheTexts)
{
    language_code = "Swe";
    span_loaded[span] = false;
    Recorded_form& d = dialog();
    d.set_text("Lbl_cfactors", "before");
    d.set_value("Cfactor", 1);

    Show_c_factor_frame(span);

    EXPECT_EQ(d.text("Lbl_cfactors"), "before");
    EXPECT_FALSE(d.visible("Cfactor"));
    EXPECT_FALSE(d.enabled("Txt_c1_bot"));
}

// A cantilever's flanges are checked whole, held or not (a hold of one flange does not stop its free end
// twisting): the frame offers both for typing as free flanges, says nothing of restraints, and shows the
// factors of the whole flange's check, not a segment's.
TEST(CFactorFrameOfACantilever, HeldFlangesAreCheckedWhole)
{
    span_count = 1;
    n_nodes = 2;
    node_support_code[1] = "I";
    node_support_code[2] = "F";
    const int span = 1;
    language_code = "Eng";
    section_type = section_ipe;
    span_loaded[span] = true;
    ltb_restraints_top[span] = 2;
    bot_flange_restrained[span] = -1;
    uf_ltb_max_top_comb[span] = uf_ltb_max_bot_comb[span] = 1;
    ltb_c1_top[span][1] = 1.25f;
    ltb_c1_seg_top[span][1] = 1.77f;
    ltb_mbrd_top[span][1] = 80.0f;
    ltb_c1_bot[span][1] = 2.5f;
    ltb_mbrd_bot[span][1] = 60.0f;
    Recorded_form& d = dialog();
    d.set_value("Cfactor", 1);

    Show_c_factor_frame(span);

    EXPECT_EQ(d.text("Lbl_cfactors"), eng_scope);
    EXPECT_TRUE(d.visible("Cfactor"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(d.enabled(top_boxes[i])) << top_boxes[i];
        EXPECT_TRUE(d.enabled(bottom_boxes[i])) << bottom_boxes[i];
    }
    EXPECT_EQ(d.text("Lbl_nobuck_bot"), "");
    EXPECT_EQ(d.text("Txt_c1_top"), "1.250");
    EXPECT_EQ(d.text("Txt_mrycd_top"), "80.0");
    EXPECT_EQ(d.text("Txt_c1_bot"), "2.500");
    EXPECT_EQ(d.text("Txt_mrycd_bot"), "60.0");
}

