// Every window of the program shown offscreen after a start with the new project, in English and in
// Norwegian: each label's text fits its own widget, and no other control and no frame's border lies across
// it ("276.3 kg/" under the box dialog's weld frame, a frame line through "Max loading on one flange (%):").
// A screenshot of each window with a fault goes to the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/beam_input_window_fixture.h"
#include "annex/info_windows.h"
#include "annex/setup_dialog_controls.h"
#include "app/about_box_texts.h"
#include "app/beam_input_windows.h"
#include "app/main_window_menus.h"
#include "app/main_window_steel_commands.h"
#include "app/program_windows.h"
#include "checks/detailed_results_controls.h"
#include "diagrams/combination_windows.h"
#include "diagrams/results_grid_window.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/table_pick_dialog.h"
#include "platform/qt/qt_elided_label.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "report/print_options_controls.h"
#include "support/label_overlaps.h"
#include "model/model.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
// A window, and what the model holds when the user sees it: a section dialog shows the values of its own
// family; the buckling dialog is seen with the typed load level, which shows the z box beside its note.
struct Shown_window {
    std::string name;
    int16_t section_type = 0;  // 0: the start's
    bool typed_load_level = false;
};

std::vector<Shown_window> every_window()
{
    std::vector<Shown_window> windows;
    for (const char* name : {main_window_name, "frm_B_egenlast", "frm_B_nyttelast", "frm_B_nyttelast_2",
                             dominant_load_window_name, stiffener_dialog_name, valid_diagrams_window_name,
                             setup_window_name, example_window_name, about_window_name, print_options_window_name,
                             detailed_results_window_name, results_grid_window_name, single_combination_window_name,
                             pattern_window_name})
        windows.push_back({name});
    windows.push_back({buckling_dialog_name, 0, true});
    for (const Dimension_entry_dialog& dialog : Dimension_entry_dialogs_built())
        windows.push_back({dialog.dialog, dialog.type});
    for (const auto* families : {&Table_pick_families(), &Profile_pick_families()})
        for (const Table_pick_family& family : *families)
            windows.push_back({family.dialog, family.type});
    for (const Annex_info_window& w : Annex_info_windows())
        windows.push_back({w.name});
    return windows;
}

class LabelOverlaps : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_program_pictures();
        Register_program_windows();
        start_program_under("Euc");
    }
    // The other tests meet the recorded windows.
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        for (const Shown_window& w : every_window())
            if (w.name != main_window_name)
                Register_qt_window(w.name, nullptr);
    }

    Temp_config_folder config;
};
}

TEST_F(LabelOverlaps, EveryLabelOfEveryWindowReadsWholeAndClear)
{
    // The buckling check on, as the buckling dialog can only be opened with it.
    Activate_by_user(*main().window());
    Click_through_window(*main().widget("Check_vipping"));
    ASSERT_FALSE(ltb_check_off);
    for (const char* language : {"eng", "nor"}) {
        if (std::string(language) == "nor")
            Cmd_nor_Click();
        for (const Shown_window& shown : every_window()) {
            const std::string& name = shown.name;
            SCOPED_TRACE(name + " " + language);
            // The Setup dialog's annex choice takes the language back to English under "Euc".
            if (std::string(language) == "nor" && language_code != "Nor")
                Cmd_nor_Click();
            load_level_option = shown.typed_load_level ? 4 : 1;
            const auto check = [&](QWidget& window) {
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                const std::vector<std::string> faults = Label_text_faults(window);
                EXPECT_EQ(faults, std::vector<std::string>{});
                // The windows whose labels were once crossed, for a person to look at.
                const bool once_crossed = name == "p23" || name == "p24" || name == buckling_dialog_name;
                if (!faults.empty() || once_crossed)
                    window.grab().save(
                        QString("%1/zolm-ec3-overlap-%2-%3.png").arg(ZOLM_TEST_BUILD_DIR, name.c_str(), language));
            };
            // A section dialog opened from its Profile menu entry, as the user opens it: it makes its family
            // current and shows that family's values.
            const QString menu = QString("mnu%1").arg(name == "p15" ? "p015" : name.c_str());
            if (QAction* entry = main().window()->findChild<QAction*>(menu); entry && shown.section_type != 0) {
                EXPECT_TRUE(While_modal_up(name, [entry] { entry->trigger(); },
                                           [&](Qt_form& form) { check(*form.window()); }));
                continue;
            }
            if (shown.typed_load_level)
                Recalculate_all();
            // The load dialogs, loaded by the start, hold the loads: they are hidden again, not unloaded.
            const bool loaded_before = Window_loaded(name);
            auto& form = dynamic_cast<Qt_form&>(Window(name));
            if (name != main_window_name)
                form.show_window();
            Activate_by_user(*form.window());
            check(*form.window());
            if (name != main_window_name)
                form.hide_window();
            if (!loaded_before)
                Unload_window(name);
        }
    }
}

namespace {
// The valid-diagram labels of a project: its spans typed into the main window with the buckling check on,
// then, where the case gives them, the labels the check writes for diagrams with jumps ("_m") and for
// diagrams it does not know ("No").
struct Diagram_labels_case {
    const char* label;
    std::vector<std::string> spans;
    std::vector<std::string> written;  // empty: as the pass leaves them
};
void PrintTo(const Diagram_labels_case& c, std::ostream* os)
{
    *os << c.label;
}

class DiagramLabels : public Beam_input_window_fixture, public testing::WithParamInterface<Diagram_labels_case> {};
}

// Between the text a label shows and the next span's label, or the button after the last label, there is at
// least a blank of the labels' font, so that "1.5_m" and "1.1" never read as "1.5_m1.1"; a label too long
// for its room shows shortened, ending in "…", and in full as its tooltip.
TEST_P(DiagramLabels, NeighboursNeverTouch)
{
    const Diagram_labels_case& c = GetParam();
    click("Check_vipping");
    click(Control_name("Optfelt", static_cast<int>(c.spans.size()) - 1));
    for (size_t s = 0; s < c.spans.size(); ++s) {
        type_into(Control_name("Txtfelt", static_cast<int>(s)), c.spans[s]);
        press(Qt::Key_Tab);
    }
    ASSERT_TRUE(results_current);
    const int passes = recalculation_pass_count;
    for (size_t k = 0; k < c.written.size(); ++k)
        main().set_text(Control_name("Lbl_ok", static_cast<int>(k)), c.written[k]);
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculation_pass_count, passes) << "showing the labels runs no pass";

    const QWidget& frame = control("Fra_acc_mom");
    std::vector<const QWidget*> row;
    for (size_t k = 0; k < c.spans.size(); ++k)
        row.push_back(&control(Control_name("Lbl_ok", static_cast<int>(k))));
    row.push_back(&control("Cmd_acc_moment"));
    for (size_t k = 0; k + 1 < row.size(); ++k) {
        const auto* label = qobject_cast<const Qt_elided_label*>(row[k]);
        ASSERT_NE(label, nullptr) << k;
        ASSERT_TRUE(label->isVisible()) << k;
        const QString full = label->text();
        EXPECT_FALSE(full.isEmpty()) << k;
        const QString shown = label->shown_text();
        const QFontMetrics metrics = label->fontMetrics();
        const int text_end = label->mapTo(&frame, label->contentsRect().topLeft()).x() + metrics.horizontalAdvance(shown);
        const int next_start = row[k + 1]->mapTo(&frame, QPoint(0, 0)).x();
        EXPECT_GE(next_start - text_end, metrics.horizontalAdvance(' '))
            << "span " << k + 1 << " \"" << shown.toStdString() << "\" before " << row[k + 1]->objectName().toStdString();
        if (shown != full) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_EQ(label->toolTip(), full) << k;
        } else {
            EXPECT_TRUE(label->toolTip().isEmpty()) << k;
        }
    }
    screenshot(("zolm-ec3-diagram-labels-" + std::string(c.label) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Projects, DiagramLabels,
    testing::Values(Diagram_labels_case{"default_project", {"5", "5"}, {}},
                    Diagram_labels_case{"spans_of_1_5_and_1_1_m", {"1.5", "1.1"}, {}},
                    Diagram_labels_case{"jump_beside_a_short_label", {"1.5", "1.1"}, {"1.5_m", "1.1"}},
                    Diagram_labels_case{"five_spans_of_long_labels",
                                        {"5", "6", "4", "5", "3"},
                                        {"2.20_m", "1.11", "No", "1.5_m", "2.11_m"}}),
    [](const auto& info) { return std::string(info.param.label); });
