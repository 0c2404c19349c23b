// The design basis and the option codes of a project file, just inside and just outside each bound, opened
// through the real File menu (offscreen) over a project whose results are shown: a value outside is refused
// with the message of the reader that takes it, and the project, its results and the load dialogs stay as
// they were; a value inside opens. The bounds are those of the Setup dialog's and the main window's fields:
// fy 50 to 2000 N/mm2, E from 1000 N/mm2, eta 1.0 to 1.2, gamma_M0 and gamma_M1 0.5 to 1.5, the user load
// factors above 0.01, the design situation "610a" or "610b", the load level 1 to 4, the elastic-design flag
// -1 or 0, the span lengths 0.001 to 1000 m (or 0, a length to type again).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "files/file_menu_fixture.h"
#include "files/unsaved_changes.h"
#include "input/load_grids.h"
#include "platform/record_codec.h"

namespace {
constexpr const char* model_part_message = "Error occurred trying to Use Open_bjelk  , please retry.";
constexpr const char* steel_part_message = "Error to Open_NS , please retry. Error =9";

struct Bound_case {
    const char* label;
    std::function<void(Project_record&)> change;
    std::optional<Project_part> refused;  // nothing: the file opens
};
void PrintTo(const Bound_case& c, std::ostream* os)
{
    *os << c.label;
}

// The results of the main window: every utilisation label of the five spans and the diagrams' labels.
std::vector<std::string> result_labels()
{
    std::vector<std::string> texts;
    for (const char* array : {"Lbl_bj", "Lbl_mom", "Lbl_mxl", "Lbl_txl", "Lbl_tau", "Lbl_vipp_top", "Lbl_vipp_bot",
                              "Lbl_ok"})
        for (int k = 0; k < max_spans; ++k)
            texts.push_back(Main_form().text(Control_name(array, k)));
    return texts;
}

// Every field of the three load dialogs, span and values, row by row.
std::vector<std::string> load_dialog_fields()
{
    std::vector<std::string> texts;
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Form& dialog = Window(Load_dialog_of(load_case).window_name);
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            for (int row = 0; row < grid.rows; ++row) {
                texts.push_back(dialog.text(grid.span_field(row)));
                for (size_t column = 0; column < grid.value_columns.size(); ++column)
                    texts.push_back(dialog.text(grid.value_field(static_cast<int>(column), row)));
            }
        }
    }
    return texts;
}

class ProjectBounds : public File_menu_fixture, public testing::WithParamInterface<Bound_case> {};

TEST_P(ProjectBounds, OutsideIsRefusedWithNothingChangedInsideOpens)
{
    const Bound_case& c = GetParam();
    start();
    // The file: the program's start project under another name, with the value of the case.
    main().set_text("txtprosjekt", "File project");
    Project_record record = Saved_record();
    c.change(record);
    const auto bytes = Encode_project_record(record);
    ASSERT_TRUE(bytes.has_value());
    folder.write_bytes("bounds.zec3", *bytes);
    const std::string path = path_of("bounds.zec3");

    // The open project: two spans with the results of a complete pass on screen.
    main().set_text("txtprosjekt", "Current");
    Recalculate_all();
    ASSERT_FALSE(Main_form().text("Lbl_mom_1").empty()) << "span 2 shows a result";
    const Project_record before = Saved_record();
    const std::vector<std::string> labels_before = result_labels();
    const std::vector<std::string> fields_before = load_dialog_fields();
    const std::string caption_before = main().caption();
    const int passes = recalculation_pass_count;
    // Taken as just saved, so that Open asks no question before it reads the file.
    Remember_project_as_saved();
    Recorded_message_log().shown.clear();
    answer_dialog(path);

    click("mnufileitem_1");

    if (!c.refused) {
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_EQ(file_name, path);
        EXPECT_EQ(project_shown().substr(0, 12), "File project");
        EXPECT_EQ(stored_recent(), std::vector<std::string>{path});
        EXPECT_FALSE(busy);
        return;
    }
    ASSERT_EQ(shown().size(), 1u) << testing::PrintToString(shown_texts());
    EXPECT_EQ(shown()[0].text, *c.refused == Project_part::model ? model_part_message : steel_part_message);
    EXPECT_EQ(shown()[0].icon, Msg_icon::warning);
    EXPECT_TRUE(Differing_offsets(before, Saved_record()).empty());
    EXPECT_EQ(result_labels(), labels_before);
    EXPECT_EQ(load_dialog_fields(), fields_before);
    EXPECT_EQ(project_shown().substr(0, 7), "Current");
    EXPECT_EQ(file_name, "New File");
    EXPECT_EQ(main().caption(), caption_before);
    EXPECT_EQ(recalculation_pass_count, passes) << "nothing recalculated";
    EXPECT_TRUE(stored_recent().empty()) << "a file that failed to open is not listed";
    EXPECT_FALSE(busy);
}

constexpr auto steel = Project_part::steel;
constexpr auto model = Project_part::model;
constexpr std::optional<Project_part> opens = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    JustInsideAndJustOutside, ProjectBounds,
    testing::Values(
        Bound_case{"fy 49.9", [](Project_record& r) { r.steel_fy = 49.9f; }, steel},
        Bound_case{"fy 50", [](Project_record& r) { r.steel_fy = 50.0f; }, opens},
        Bound_case{"fy 2000", [](Project_record& r) { r.steel_fy = 2000.0f; }, opens},
        Bound_case{"fy 2000.1", [](Project_record& r) { r.steel_fy = 2000.1f; }, steel},
        Bound_case{"fy 1e30", [](Project_record& r) { r.steel_fy = 1e30f; }, steel},
        // A grade past the table keeps falling back to the user-defined grade with the file's fy.
        Bound_case{"grade index past the table",
                   [](Project_record& r) {
                       r.steel_grade_index = 40;
                       r.steel_fy = 355.0f;
                   },
                   opens},
        Bound_case{"E 999.9", [](Project_record& r) { r.steel_e_input = 999.9f; }, steel},
        Bound_case{"E 1000", [](Project_record& r) { r.steel_e_input = 1000.0f; }, opens},
        Bound_case{"eta 0.99", [](Project_record& r) { r.eta_user = 0.99f; }, steel},
        Bound_case{"eta 1.0", [](Project_record& r) { r.eta_user = 1.0f; }, opens},
        Bound_case{"eta 1.2", [](Project_record& r) { r.eta_user = 1.2f; }, opens},
        Bound_case{"eta 1.21", [](Project_record& r) { r.eta_user = 1.21f; }, steel},
        Bound_case{"gamma_M0 0.49", [](Project_record& r) { r.gamma_m0_user = 0.49f; }, steel},
        Bound_case{"gamma_M0 0.5", [](Project_record& r) { r.gamma_m0_user = 0.5f; }, opens},
        Bound_case{"gamma_M0 1e-30 under Use",
                   [](Project_record& r) {
                       r.annex_code = "Use";
                       r.gamma_m0_user = 1e-30f;
                   },
                   steel},
        Bound_case{"gamma_M1 1.5", [](Project_record& r) { r.gamma_m1_user = 1.5f; }, opens},
        Bound_case{"gamma_M1 1.51", [](Project_record& r) { r.gamma_m1_user = 1.51f; }, steel},
        Bound_case{"user factor 0.01", [](Project_record& r) { r.user_factor_q1_uls_b = 0.01f; }, model},
        Bound_case{"user factor 0.011", [](Project_record& r) { r.user_factor_q1_uls_b = 0.011f; }, opens},
        Bound_case{"situation 610c", [](Project_record& r) { r.design_situation = "610c"; }, model},
        Bound_case{"situation 610b", [](Project_record& r) { r.design_situation = "610b"; }, opens},
        Bound_case{"load level 0", [](Project_record& r) { r.load_level_option = 0; }, steel},
        Bound_case{"load level 1", [](Project_record& r) { r.load_level_option = 1; }, opens},
        Bound_case{"load level 4", [](Project_record& r) { r.load_level_option = 4; }, opens},
        Bound_case{"load level 5", [](Project_record& r) { r.load_level_option = 5; }, steel},
        Bound_case{"elastic option 2", [](Project_record& r) { r.option_elastic_design = 2; }, steel},
        Bound_case{"elastic option -1", [](Project_record& r) { r.option_elastic_design = -1; }, opens},
        // The span boxes' bounds, 0.001 to 1000 m, near the ends of single precision too; 0 opens as a length
        // to type again.
        Bound_case{"span 1.2e-38 m", [](Project_record& r) { r.span_length[1] = 1.2e-38f; }, model},
        Bound_case{"span 0.00099 m", [](Project_record& r) { r.span_length[2] = 0.00099f; }, model},
        Bound_case{"span 0.001 m", [](Project_record& r) { r.span_length[2] = 0.001f; }, opens},
        Bound_case{"span 1000 m", [](Project_record& r) { r.span_length[1] = 1000.0f; }, opens},
        Bound_case{"span 1000.001 m", [](Project_record& r) { r.span_length[1] = 1000.001f; }, model},
        Bound_case{"span 3e37 m", [](Project_record& r) { r.span_length[2] = 3e37f; }, model},
        Bound_case{"span -5 m", [](Project_record& r) { r.span_length[1] = -5.0f; }, model},
        Bound_case{"span 3e37 m beyond the span count", [](Project_record& r) { r.span_length[3] = 3e37f; }, opens}),
    [](const auto& info) { return Test_name_of_label(info.param.label); });
}
