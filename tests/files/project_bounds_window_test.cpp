// The design basis and the option codes of a project file, just inside and just outside each bound, opened
// through the real File menu (offscreen) over a project whose results are shown: a value outside is refused
// with the message of the reader that takes it, and the project, its results and the load dialogs stay as
// they were; a value inside opens. The bounds are those of the Setup dialog's and the main window's fields:
// fy 50 to 2000 N/mm2, E from 1000 N/mm2, eta 1.0 to 1.2, gamma_M0 and gamma_M1 0.5 to 1.5, the user load
// factors above 0.01, the design situation "610a" or "610b", the load level 1 to 4, the elastic-design flag
// -1 or 0, the span lengths 0.001 to 1000 m (or 0, a length to type again). A load, a span length or a value
// of the steel part that is no finite number is refused with a message of its own that names it, and the
// file stays on disk as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "files/file_menu_fixture.h"
#include "files/record_loads.h"
#include "files/unsaved_changes.h"
#include "input/load_grids.h"
#include "model/section_types.h"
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

// A project file made of the program's start project under another name and opened through the File menu
// over another project, whose results are shown.
class Open_over_project : public File_menu_fixture {
protected:
    // The file, `change` made of the start project's record; the open project: two spans with the results of
    // a complete pass, taken as just saved, so that Open asks no question before it reads the file.
    std::string file_over_project(const std::function<void(Project_record&)>& change)
    {
        main().set_text("txtprosjekt", "File project");
        Project_record record = Saved_record();
        change(record);
        const auto bytes = Encode_project_record(record);
        EXPECT_TRUE(bytes.has_value());
        file_ = bytes.value_or(std::vector<uint8_t>{});
        folder.write_bytes("opened.zec3", file_);
        const std::string path = path_of("opened.zec3");

        main().set_text("txtprosjekt", "Current");
        Recalculate_all();
        EXPECT_FALSE(Main_form().text("Lbl_mom_1").empty()) << "span 2 shows a result";
        before_ = Saved_record();
        labels_before_ = result_labels();
        fields_before_ = load_dialog_fields();
        caption_before_ = main().caption();
        file_name_before_ = file_name;
        language_before_ = language_code;
        passes_ = recalculation_pass_count;
        Remember_project_as_saved();
        Recorded_message_log().shown.clear();
        return path;
    }

    void open(const std::string& path)
    {
        answer_dialog(path);
        click("mnufileitem_1");
    }

    // The one message, and nothing of the file taken over: the project, its results and the load dialogs
    // as they were, nothing recalculated, the file not listed and on disk as it was.
    void expect_refused_with(const std::string& text, const std::string& path)
    {
        ASSERT_EQ(shown().size(), 1u) << testing::PrintToString(shown_texts());
        EXPECT_EQ(shown()[0].text, text);
        EXPECT_EQ(shown()[0].title, "") << "the program's title";
        EXPECT_EQ(shown()[0].icon, Msg_icon::warning);
        EXPECT_EQ(Differing_offsets(before_, Saved_record()), std::vector<size_t>{});
        EXPECT_EQ(language_code, language_before_);
        EXPECT_EQ(result_labels(), labels_before_);
        EXPECT_EQ(load_dialog_fields(), fields_before_);
        EXPECT_EQ(project_shown().substr(0, 7), "Current");
        EXPECT_EQ(file_name, file_name_before_);
        EXPECT_EQ(main().caption(), caption_before_);
        EXPECT_EQ(recalculation_pass_count, passes_) << "nothing recalculated";
        EXPECT_TRUE(stored_recent().empty()) << "a file that failed to open is not listed";
        EXPECT_FALSE(busy);
        EXPECT_TRUE(Read_file_bytes(path) == file_) << "the file on disk is unchanged";
    }

private:
    std::vector<uint8_t> file_;
    Project_record before_;
    std::vector<std::string> labels_before_;
    std::vector<std::string> fields_before_;
    std::string caption_before_;
    std::string file_name_before_;
    std::string language_before_;
    int passes_ = 0;
};

class ProjectBounds : public Open_over_project, public testing::WithParamInterface<Bound_case> {};

TEST_P(ProjectBounds, OutsideIsRefusedWithNothingChangedInsideOpens)
{
    const Bound_case& c = GetParam();
    start();
    const std::string path = file_over_project(c.change);
    open(path);

    if (!c.refused) {
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_EQ(file_name, path);
        EXPECT_EQ(project_shown().substr(0, 12), "File project");
        EXPECT_EQ(stored_recent(), std::vector<std::string>{path});
        EXPECT_FALSE(busy);
        return;
    }
    expect_refused_with(*c.refused == Project_part::model ? model_part_message : steel_part_message, path);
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

// A value that is no finite number where a window shows it: two loads in the grid (or the start project's two
// spans), one field of the second holding NaN, +inf or -inf.
struct Nonfinite_case {
    const char* label;
    std::function<void(Project_record&, float)> put;
    const char* english;
    const char* norwegian;
};
void PrintTo(const Nonfinite_case& c, std::ostream* os)
{
    *os << c.label;
}

// Two loads on spans 1 and 2, every value 1 but `column` of the second (-1: its span number), which is
// `value`.
Nonfinite_case second_load(const char* label, Load_case load_case, Load_kind kind, int column, const char* english,
                           const char* norwegian)
{
    return {label,
            [=](Project_record& r, float value) {
                Record_load_rows rows = Record_load_rows_of(r, load_case, kind);
                rows.count = 2;
                rows.rows = 2;
                for (int j = 1; j <= 2; ++j) {
                    rows.span[j] = static_cast<float>(j);
                    rows.value[j].fill(1.0f);
                }
                if (column < 0)
                    rows.span[2] = value;
                else
                    rows.value[2][static_cast<size_t>(column)] = value;
                Put_record_load_rows(r, load_case, kind, rows);
            },
            english, norwegian};
}

class NonfiniteValue : public Open_over_project, public testing::WithParamInterface<Nonfinite_case> {};

// In the program's language, the file's own language (the other one) not taken over.
TEST_P(NonfiniteValue, IsNamedAndNothingOfTheFileIsTakenOver)
{
    const Nonfinite_case& c = GetParam();
    for (const char* annex : {"Euc", "Nor"})
        for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()}) {
            SCOPED_TRACE(std::string(annex) + ", " + (std::isnan(value) ? "NaN" : value > 0 ? "+inf" : "-inf"));
            Unload_all_windows();
            start(annex);
            const bool english = language_code == "Eng";
            const std::string path = file_over_project([&](Project_record& r) {
                r.language_code = english ? "Nor" : "Eng";
                c.put(r, value);
            });
            open(path);
            expect_refused_with(english ? c.english : c.norwegian, path);
        }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGridOfEveryCaseAndASpan, NonfiniteValue,
    testing::Values(
        second_load("G uniform q", Load_case::g, Load_kind::uniform, 0,
                    "The file was not opened. G, Uniform loads, row 2: q is no finite number.",
                    "Filen ble ikke åpnet. G, Jevn fordelte laster, rad 2: q er ikke et endelig tall."),
        second_load("G trapezoid x2", Load_case::g, Load_kind::trapezoid, 3,
                    "The file was not opened. G, Trapezoidal loads, row 2: x2 is no finite number.",
                    "Filen ble ikke åpnet. G, Trapes laster, rad 2: x2 er ikke et endelig tall."),
        second_load("G point P", Load_case::g, Load_kind::point, 0,
                    "The file was not opened. G, Point loads, row 2: P is no finite number.",
                    "Filen ble ikke åpnet. G, Punkt laster, rad 2: P er ikke et endelig tall."),
        second_load("G moment span", Load_case::g, Load_kind::moment, -1,
                    "The file was not opened. G, Moment loads, row 2: the span is no finite number.",
                    "Filen ble ikke åpnet. G, Moment laster, rad 2: feltet er ikke et endelig tall."),
        second_load("Q1 uniform span", Load_case::q1, Load_kind::uniform, -1,
                    "The file was not opened. Q1, Uniform loads, row 2: the span is no finite number.",
                    "Filen ble ikke åpnet. Q1, Jevn fordelte laster, rad 2: feltet er ikke et endelig tall."),
        second_load("Q1 trapezoid q1", Load_case::q1, Load_kind::trapezoid, 0,
                    "The file was not opened. Q1, Trapezoidal loads, row 2: q1 is no finite number.",
                    "Filen ble ikke åpnet. Q1, Trapes laster, rad 2: q1 er ikke et endelig tall."),
        second_load("Q1 point x", Load_case::q1, Load_kind::point, 1,
                    "The file was not opened. Q1, Point loads, row 2: x is no finite number.",
                    "Filen ble ikke åpnet. Q1, Punkt laster, rad 2: x er ikke et endelig tall."),
        second_load("Q1 moment M", Load_case::q1, Load_kind::moment, 0,
                    "The file was not opened. Q1, Moment loads, row 2: M is no finite number.",
                    "Filen ble ikke åpnet. Q1, Moment laster, rad 2: M er ikke et endelig tall."),
        second_load("Q2 uniform q", Load_case::q2, Load_kind::uniform, 0,
                    "The file was not opened. Q2, Uniform loads, row 2: q is no finite number.",
                    "Filen ble ikke åpnet. Q2, Jevn fordelte laster, rad 2: q er ikke et endelig tall."),
        second_load("Q2 trapezoid q2", Load_case::q2, Load_kind::trapezoid, 1,
                    "The file was not opened. Q2, Trapezoidal loads, row 2: q2 is no finite number.",
                    "Filen ble ikke åpnet. Q2, Trapes laster, rad 2: q2 er ikke et endelig tall."),
        second_load("Q2 point P", Load_case::q2, Load_kind::point, 0,
                    "The file was not opened. Q2, Point loads, row 2: P is no finite number.",
                    "Filen ble ikke åpnet. Q2, Punkt laster, rad 2: P er ikke et endelig tall."),
        second_load("Q2 moment x", Load_case::q2, Load_kind::moment, 1,
                    "The file was not opened. Q2, Moment loads, row 2: x is no finite number.",
                    "Filen ble ikke åpnet. Q2, Moment laster, rad 2: x er ikke et endelig tall."),
        Nonfinite_case{"span 2 length", [](Project_record& r, float value) { r.span_length[2] = value; },
                       "The file was not opened. Length of spans (m): span 2 is no finite number.",
                       "Filen ble ikke åpnet. Feltlengder (m): felt 2 er ikke et endelig tall."}),
    [](const auto& info) { return Test_name_of_label(info.param.label); });

// The steel part: a value of each window that shows one, named by its frames and label as that window shows
// them in the program's language (the section dialogs are English in both).
INSTANTIATE_TEST_SUITE_P(
    AValueOfEachSteelWindow, NonfiniteValue,
    testing::Values(
        Nonfinite_case{"Setup gamma_M1", [](Project_record& r, float value) { r.gamma_m1_user = value; },
                       "The file was not opened. En 1993-1-1 National Annex Settings, Partial factors (ch.6.1): "
                       "Buckling Control gm1 is no finite number.",
                       "Filen ble ikke åpnet. En 1993-1-1 National Annex Settings, Partial faktorer(ch.6.1): "
                       "Lat. bule kontrol gm1 er ikke et endelig tall."},
        Nonfinite_case{"main window fy", [](Project_record& r, float value) { r.steel_fy = value; },
                       "The file was not opened. Steel data, Material (MPa): fyk is no finite number.",
                       "Filen ble ikke åpnet. Stål data, Material (MPa): fyk er ikke et endelig tall."},
        Nonfinite_case{"buckling k of span 2's bottom flange",
                       [](Project_record& r, float value) { r.ltb_k_bot[2] = value; },
                       "The file was not opened. Lateral Torsional buckling length, Bottom flange, span 2: k is no "
                       "finite number.",
                       "Filen ble ikke åpnet. Vippelengde, Bunn flens, felt 2: k er ikke et endelig tall."},
        Nonfinite_case{"buckling C2 typed for span 2's top flange",
                       [](Project_record& r, float value) {
                           r.c_manual_on[2] = -1;
                           r.c_typed_top[2] = -1;
                           r.c1_manual_top[2] = 1.0f;
                           r.c2_manual_top[2] = value;
                       },
                       "The file was not opened. C-factors and Torsional buckling Capacity in (kNm), Top flange, "
                       "span 2: C2 is no finite number.",
                       "Filen ble ikke åpnet. C - factors and vippekapasitet i (kNm), Top flens, felt 2: C2 er ikke "
                       "et endelig tall."},
        Nonfinite_case{"stiffener spacing of span 2",
                       [](Project_record& r, float value) { r.web_stiffener_spacing[2] = value; },
                       "The file was not opened. Vertical web stiffener, span 2: a is no finite number.",
                       "Filen ble ikke åpnet. Vertikale steg stivere, felt 2: a er ikke et endelig tall."},
        Nonfinite_case{"welded I tf",
                       [](Project_record& r, float value) {
                           r.section_type = section_welded_i;
                           r.dimension_slot = {400.0f, 200.0f, 8.0f, value};
                       },
                       "The file was not opened. I - double symetric: tf is no finite number.",
                       "Filen ble ikke åpnet. I - double symetric: tf er ikke et endelig tall."}),
    [](const auto& info) { return Test_name_of_label(info.param.label); });
}
