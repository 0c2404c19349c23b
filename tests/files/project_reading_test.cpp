// Opening a project, its model half: a three-span project saved and opened again in a fresh program, then
// over a five-span project; the language, the supports and the annex's class; the loads and the
// combination options; a load on a span the beam does not have.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/message_catalogue.h"
#include "analysis/recalculation.h"
#include "app/main_window_captions.h"
#include "files/project_file_fixture.h"
#include "input/beam_changes.h"
#include "input/load_dialog_fixture.h"
#include "model/section_types.h"
#include "platform/colors.h"
#include "support/comma_locale.h"

namespace {
class ProjectReading : public Project_file_fixture {};

// The comma system's C library writes numbers with a comma as well.
class ThreeSpanRoundTrip : public On_decimal_mark<Project_file_fixture> {};

TEST_P(ThreeSpanRoundTrip, AFreshProgramGetsEveryVariableBack)
{
    Enter_three_span_project();
    const Project_record file = Saved_record();

    Restart_program();
    // The classes of the other annexes, as the defaults file of the second run has them.
    reliability_class_nor = 1;
    safety_class_fin = 3;
    safety_class_den = 1;
    const int passes = recalculation_pass_count;
    Recorded_form& main = Recorded_window(main_window_name);
    const char* boxes[] = {"CheckElastic", "CheckFlangebuck", "Check_vipping", "Check_profilvekt", "cbofyk",
                           "Opt_610b", "Opt_loadcomb2", "Optfelt_2"};
    std::vector<int> clicks_before;
    for (const char* box : boxes)
        clicks_before.push_back(main.clicks(box));
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(recalculation_pass_count, passes) << "the readers run no pass";
    EXPECT_TRUE(busy) << "the pass that follows the opening clears it";
    EXPECT_TRUE(Recorded_message_log().shown.empty());

    // Written again from what was read, through the load dialogs' rows: the same file, but for the classes
    // of the other annexes, which stay the second run's.
    Project_record expected = file;
    expected.reliability_class_nor = 1;
    expected.safety_class_fin = 3;
    expected.safety_class_den = 1;
    const Project_record again = Saved_record();
    EXPECT_EQ(Differing_offsets(again, expected), std::vector<size_t>());
    EXPECT_TRUE(again == expected);

    // What the file does not hold, or holds once for several variables.
    EXPECT_EQ(span_count, 3);
    EXPECT_EQ(n_nodes, 4);
    EXPECT_EQ(n_supported_nodes, 4);
    for (int node = 2; node <= 3; ++node)
        EXPECT_EQ(node_support_code[node], "R") << "interior node " << node;
    EXPECT_EQ(node_support_code[1], "F");
    EXPECT_EQ(node_support_code[4], "I");
    EXPECT_FALSE(support_error) << "a fixed end holds the beam: 0 + 1 + 1 + 2 restrained freedoms";
    EXPECT_FALSE(span_input_error);
    EXPECT_FALSE(load_input_error);
    EXPECT_FALSE(no_loads);
    // 50 divisions of every span: point 1 at 0, point 2 at L, 49 interior points (and the loads' points).
    for (int s = 1; s <= 3; ++s) {
        EXPECT_GE(n_calc_points[s], 51) << "span " << s;
        EXPECT_EQ(calc_point_x[s][2], span_length[s]) << "span " << s;
        EXPECT_EQ(n_table_points[s], 11) << "span " << s;
    }
    EXPECT_EQ(safety_class_swe, 1);
    EXPECT_EQ(reliability_class_nor, 1) << "another annex's class is not the file's";
    EXPECT_EQ(safety_class_fin, 3);
    EXPECT_EQ(safety_class_den, 1);
    EXPECT_EQ(load_q2_moment_span[1], 1);
    EXPECT_EQ(load_q2_point_span[1], 3);
    EXPECT_EQ(n_load_q2_point, 1);
    EXPECT_EQ(c3_manual_top[2], 0.41f);
    EXPECT_EQ(mono_i_tf2, 20.0f);

    // The controls, as the file's values in the system's number format.
    EXPECT_EQ(project_name, "Project 1" + std::string(51, ' '));
    EXPECT_EQ(main.text("txtprosjekt"), "Project 1");  // without the blanks that pad it in the file
    const std::string two = GetParam() == ',' ? "2,00" : "2.00";
    EXPECT_EQ(Dialog(Load_case::g).text("TxtfeltE_j_0"), "1");
    EXPECT_EQ(Dialog(Load_case::g).text("TxtQE_j_0"), two);
    EXPECT_EQ(Dialog(Load_case::q1).text("TxtmN_0"), GetParam() == ',' ? "-3,25" : "-3.25");
    EXPECT_EQ(Dialog(Load_case::q2).text("TxtfeltN_2_m_0"), "1");
    EXPECT_EQ(main.value("Opt_610b"), -1);
    EXPECT_EQ(main.value("Opt_loadcomb2"), -1);
    EXPECT_EQ(main.value("Check_profilvekt"), 1);
    EXPECT_EQ(main.value("CheckElastic"), 1);
    EXPECT_EQ(main.value("CheckFlangebuck"), 1);
    EXPECT_EQ(main.value("CheckWebbuck"), 0);
    EXPECT_EQ(main.value("Check_vipping"), 1);
    for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(main.clicks(boxes[i]), clicks_before[i]) << boxes[i] << ": no click handler runs while reading";
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, ThreeSpanRoundTrip, testing::Values('.', ','),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

TEST_F(ProjectReading, OverAFiveSpanProjectTheBeamPartShowsTheThreeSpans)
{
    Enter_three_span_project();
    const Project_record file = Saved_record();

    Restart_program();
    span_count = 5;
    Change_span_count();
    Form& main = Main_form();
    main.set_back_color("Txtfelt_1", color_green);  // a field left mid-edit
    ASSERT_TRUE(Read_project(file));

    EXPECT_EQ(main.value("Optfelt_2"), -1);
    for (int i = 0; i < 3; ++i) {
        const std::string box = Control_name("Txtfelt", i);
        EXPECT_TRUE(main.visible(box)) << box;
        EXPECT_TRUE(main.enabled(box)) << box;
        EXPECT_EQ(main.back_color(box), color_white) << box;
    }
    EXPECT_EQ(main.text("Txtfelt_0"), "4.000");
    EXPECT_EQ(main.text("Txtfelt_1"), "6.000");
    EXPECT_EQ(main.text("Txtfelt_2"), "5.000");
    EXPECT_FALSE(main.visible("Txtfelt_3"));
    EXPECT_FALSE(main.visible("Txtfelt_4"));
    EXPECT_EQ(main.text("Txtfelt_3"), "");
    // The end support's button past the three drawn spans: 3 + 3 x (18.8 - 2.5), 18.8 = (100 - 2 x 3) / 5.
    EXPECT_NEAR(main.left("Cmd_end"), 3.0 + 3 * (18.8 - 2.5), 1e-4);
    EXPECT_EQ(main.top("Cmd_end"), 30.0);
}

TEST_F(ProjectReading, AFileWrittenInNorwegianSwitchesTheBeamPartToNorwegian)
{
    language_code = "Nor";
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_EQ(language_code, "Eng");
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(language_code, "Nor");
    Form& main = Main_form();
    int compared = 0;
    for (const Caption_row& row : Main_beam_captions())
        if (row.norwegian && std::string(row.norwegian) != (row.english ? row.english : "")) {
            EXPECT_EQ(main.text(row.control), row.norwegian) << row.control;
            ++compared;
        }
    EXPECT_GT(compared, 10);
}

// The lengths are held by the case: a list initialiser's array would end with the expression that made it.
struct Support_case {
    const char* label;
    std::vector<float> lengths;
    const char* start;
    const char* end;
    bool support_error;
};

class SupportsOfTheFile : public Project_file_fixture, public testing::WithParamInterface<Support_case> {};

TEST_P(SupportsOfTheFile, FewerThanTwoRestrainedFreedomsSetTheSupportError)
{
    const Support_case& c = GetParam();
    Set_beam(c.lengths, c.start, c.end);
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(support_error, c.support_error);
}

INSTANTIATE_TEST_SUITE_P(
    Supports, SupportsOfTheFile,
    testing::Values(Support_case{"one span free and simple: one freedom", {4.0f}, "F", "R", true},
                    Support_case{"one span free and fixed, a cantilever: two", {4.0f}, "F", "I", false},
                    Support_case{"two spans free and simple: two with the interior node", {4.0f, 4.0f}, "F", "R",
                                 false},
                    Support_case{"one span simple at both ends: two", {4.0f}, "R", "R", false}),
    [](const auto& info) { return std::string(info.param.start) + "_" + info.param.end + "_" +
                                  std::to_string(info.param.lengths.size()) + "_spans"; });

TEST_F(ProjectReading, ASwedishFileBringsItsOwnClassOnly)
{
    annex_code = "Swe";
    safety_class_swe = 2;
    reliability_class_nor = 1;
    safety_class_fin = 1;
    safety_class_den = 3;
    const Project_record file = Saved_record();
    Restart_program();
    safety_class_swe = 3;
    reliability_class_nor = 2;
    safety_class_fin = 2;
    safety_class_den = 2;
    ASSERT_TRUE(Read_project(file));
    EXPECT_EQ(annex_code, "Swe");
    EXPECT_EQ(safety_class_swe, 2);
    EXPECT_EQ(reliability_class_nor, 2);
    EXPECT_EQ(safety_class_fin, 2);
    EXPECT_EQ(safety_class_den, 2);
}

TEST_F(ProjectReading, ASpanLengthOfZeroStopsThePassesUntilItIsTyped)
{
    Set_beam({4.0f, 0.0f}, "R", "R");
    const Project_record file = Saved_record();
    Restart_program();
    ASSERT_TRUE(Read_project(file));
    EXPECT_TRUE(span_input_error);
    Recalculate_all();
    ASSERT_FALSE(Recorded_message_log().shown.empty());
    EXPECT_EQ(Recorded_message_log().shown.back().text, Find_message_eng(500)->text);
    EXPECT_FALSE(busy);
}
}
