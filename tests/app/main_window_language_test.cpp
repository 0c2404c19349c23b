// The language of the real main window (offscreen): one recalculation after the language changes brings
// every text of the window into that language; screenshots of both languages go to the build folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <map>
#include <string>

#include "analysis/calc_points.h"
#include "analysis/recalculation.h"
#include "app/main_window.h"
#include "app/main_window_captions.h"
#include "app/start_up.h"
#include "input/load_case_reading.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_wrapping_check.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "sections/profile_table_readers.h"
#include "support/frame_caption.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class MainWindowLanguage : public Main_window_fixture {
protected:
    // The started program with the example project: two 5 m spans on simple supports, G 2 and Q1 4 kN/m,
    // HEA 200 in S355, annex "Euc", so that a pass runs to its end.
    void start()
    {
        Main_form_load();
        ASSERT_TRUE(Read_profile_tables().empty());
        steel_grade_index = 2;
        section_type = 1;
        section_series_name = "HEA";
        row_hea = 5;
        annex_code = "Euc";
        psi0_index_q1 = psi0_index_q2 = 5;
        steel_e_input = 210000;
        design_situation = "610a";
        load_combination_type = 1;
        Make_beam(2, 5.0f);
        Make_calc_points(n_calc_points, 50, calc_point_x);
        Make_calc_points(n_table_points, 10, table_point_x);
        for (int row = 0; row < 2; ++row) {
            const std::string span = std::to_string(row + 1);
            Type_row(Load_case::g, Load_kind::uniform, row, {span, "2"});
            Type_row(Load_case::q1, Load_kind::uniform, row, {span, "4"});
        }
        // The start-up's pass found no loads; the loads are read as the dialogs' OK reads them.
        Read_all_load_cases();
        Recorded_message_log().shown.clear();
        Recalculate_all();
        for (const auto& m : Recorded_message_log().shown)
            ADD_FAILURE() << m.title << ": " << m.text;
        ASSERT_TRUE(results_current);
    }

    void screenshot(const char* file)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/" + file));
    }

    Temp_config_folder config;
};

// What each control shows after the beam set and then the steel set of one language.
std::map<std::string, std::string> expected_texts(bool english)
{
    std::map<std::string, std::string> texts;
    for (const auto* table : {&Main_beam_captions(), &Main_steel_captions()})
        for (const Caption_row& row : *table)
            if (const char* text = english ? row.english : row.norwegian)
                texts[row.control] = text;
    return texts;
}

bool is_menu(const std::string& control)
{
    return control.rfind("mnu", 0) == 0;
}
}

TEST_F(MainWindowLanguage, OneRecalculationSwitchesEveryCaption)
{
    start();
    screenshot("zolm-ec3-english.png");
    const std::map<std::string, std::string> english = expected_texts(true);
    for (const auto& [control, text] : english)
        EXPECT_EQ(main().text(control), text) << control;

    language_code = "Nor";
    const int passes = recalculation_pass_count;
    Recalculate_all();

    // One pass: no caption written by it fires a handler that recalculates again.
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    for (const auto& [control, text] : expected_texts(false)) {
        // Every control of the window's own layout is a real widget; a menu item is an action of its menu.
        if (!is_menu(control)) {
            EXPECT_NE(main().widget(control), nullptr) << control;
        }
        EXPECT_EQ(main().text(control), text) << control;
        if (english.at(control) != text) {
            EXPECT_NE(main().text(control), english.at(control)) << control;
        }
    }
    EXPECT_EQ(main().text("Cmd_grid_krefter"), "Resultater langs bjelken");
    EXPECT_EQ(main().text("Fraresult"), "Resultater  (6.10a)");
    EXPECT_EQ(main().text("Fra_language"), "Språk");
    EXPECT_EQ(main().list_item("lst_opplegg_start", 1), "Rulle");
    EXPECT_EQ(main().list_index("lst_opplegg_start"), -1);
    // The project was made under English, so it keeps its English new-file name.
    EXPECT_EQ(main().caption(), "Zolm EC3 + NA/Norge" + std::string(6, ' ') + " : New File");
    screenshot("zolm-ec3-norwegian.png");
}

// Where a text the language sets write is too long for its control, it must wrap within the control, not
// run past its edge or under its neighbour, in both languages.
TEST_F(MainWindowLanguage, WrittenTextsFitTheirControls)
{
    start();
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        Recalculate_all();
        QCoreApplication::processEvents();
        for (const auto& [control, text] : expected_texts(language_code == "Eng")) {
            QWidget* w = main().widget(control);
            if (!w)
                continue;
            const std::string where = std::string(language) + " " + control;
            if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                EXPECT_LE(Frame_caption_rect(*frame).right(), frame->width()) << where;
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where;
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->width())
                        << where;
            } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                       qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                // On one line, or drawn wrapped inside the control's own area.
                if (w->sizeHint().width() > w->width()) {
                    EXPECT_TRUE(Wrapped_caption_fits(*button, w->width(), w->height())) << where;
                }
            }
        }
    }
}
