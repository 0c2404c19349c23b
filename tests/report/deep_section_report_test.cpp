// The report and the detailed results of a beam whose welded section has its plastic axis searched for (the
// singly symmetric I, both hat-shaped boxes, the box with unequal flanges) at the depth 5 000 000 mm and at
// the largest single-precision number: one 6 m span under G 2 kN/m in S355, recalculated. No printed text,
// no text of the detailed results and no text of the main window shows an infinity or NaN, the section data
// chapter included. At 5 000 000 mm the print command prints the report; at the largest float the pass has
// stopped and the print command refuses it with message 500, printing nothing, and the detailed results say
// "not verifiable".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/message_catalogue.h"
#include "app/main_window_steel_commands.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window.h"
#include "checks/whole_beam_fixture.h"
#include "model/model.h"
#include "platform/control_table.h"
#include "platform/messages.h"
#include "platform/print_jobs.h"
#include "platform/windows.h"
#include "report/fixed_report_clock.h"
#include "report/print_command.h"
#include "report/print_options_controls.h"
#include "report/profile_chapter.h"
#include "report/recorded_page_items.h"
#include "report/report_driver.h"
#include "support/deep_sections.h"

namespace {
// Every text a recorded window holds: its caption, each control's text and list items, and the texts drawn
// on its pictures; each as "control: text".
std::vector<std::string> Recorded_window_texts(const std::string& window_name)
{
    Recorded_form& form = Recorded_window(window_name);
    std::vector<std::string> texts{"caption: " + form.caption()};
    const Control_table* table = Control_table_of(window_name);
    if (!table)
        return texts;
    for (const Control_entry& control : *table) {
        texts.push_back(control.name + ": " + form.text(control.name));
        for (int i = 0; i < form.list_count(control.name); ++i)
            texts.push_back(control.name + ": " + form.list_item(control.name, i));
        if (control.kind == Control_kind::picture)
            for (const Recorded_picture::Item& item : form.recorded_picture(control.name).items)
                if (item.kind == "text")
                    texts.push_back(control.name + ": " + item.text);
    }
    return texts;
}

std::vector<std::string> Nonfinite_among(const std::vector<std::string>& texts)
{
    std::vector<std::string> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found), Shows_nonfinite);
    return found;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class DeepSectionResults : public testing::TestWithParam<Deep_case> {
protected:
    void SetUp() override
    {
        const Deep_case& c = GetParam();
        Start_whole_beam({6.0f}, "R", "R");
        Type_uniform_load(Load_case::g, 0, 1, "2");
        Set_deep_section(c);
        // As its dialog or a project file leaves it: a closed section does not buckle laterally.
        section_closed = Is_closed_section(c.family->type);
        busy = true;
        Recalculate_all();
        ASSERT_EQ(results_current, !c.deepest());
        ASSERT_EQ(sec_stiffness_known, !c.deepest());
        if (!c.deepest()) {
            ASSERT_EQ(sec_z_plastic, c.family->z_plastic_5000000);
        }
        Recorded_message_log().shown.clear();
    }

    Fixed_report_clock clock{{2024, 3, 7, 14, 5, 9}};
};
}

// One recalculation per case, for a section this deep costs a tenth of a second at full speed (the search
// for its plastic axis), and many times that in the sanitized run.
//
// The user prints the report with the page of values along the beam, as the Print menu's dialog does it. At
// the largest float, where the print command refuses, the report driver is asked for the report as it would
// print the section as it now is: the section data chapter reads figures that overflow at that depth. Then
// the detailed results, opened with the main window's button (the lines of span 1, its table and the
// section's description), and the main window behind them, its labels and the texts of its diagrams.
TEST_P(DeepSectionResults, ReportDetailedResultsAndMainWindowShowNoInfinityOrNan)
{
    const Deep_case& c = GetParam();
    Window(print_options_window_name).show_window_modal();
    Print_options_activate();
    Opt_max2_Click();
    const int passes = recalculation_pass_count;

    cmd_OK_Click();

    EXPECT_EQ(recalculation_pass_count, passes);
    const std::vector<Recorded_messages::Entry>& shown = Recorded_message_log().shown;
    std::vector<std::string> printed;
    if (c.deepest()) {
        EXPECT_TRUE(Recorded_print_job_log().document_names.empty());
        EXPECT_TRUE(Recorded_print_job_log().pages.empty());
        ASSERT_EQ(shown.size(), 1u);
        const Catalogue_message* data_missing = Find_message_eng(500);
        ASSERT_NE(data_missing, nullptr);
        EXPECT_EQ(shown[0].text, data_missing->text);
        Recorded_printer_page page;
        ASSERT_TRUE(Print_report(page).ok);
        printed = Texts_on(page);
    } else {
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(Recorded_print_job_log().pages.size(), 1u);
        const Recorded_printer_page& page = *Recorded_print_job_log().pages[0];
        EXPECT_TRUE(page.ended);
        printed = Texts_on(page);
        EXPECT_TRUE(Holds(printed, "5000000")) << "the depth in the chapter's block";
    }
    EXPECT_TRUE(Holds(printed, "2.0  Profile "));
    EXPECT_TRUE(Holds(printed, Profile_designation()));
    EXPECT_TRUE(Holds(printed, "ez-pl")) << "the section data block is printed";
    EXPECT_EQ(Nonfinite_among(printed), std::vector<std::string>{});

    // The main window at its design size, which the detailed results take theirs from.
    Main_form().set_width(main_window_name, 15360);
    Main_form().set_height(main_window_name, 11116.8);
    cmd_detres_Click();
    frm_Zolm_EC3_detailedresult::Form_Activate();
    // On screen the activation's selection of span 1 runs that button's handler.
    frm_Zolm_EC3_detailedresult::Optspandet_Click(0);

    ASSERT_EQ(detres_span, 1);
    const std::vector<std::string> window = Recorded_window_texts(detailed_results_window_name);
    EXPECT_TRUE(Holds(window, "Pic_detailed: Span no.   ")) << "span 1 is drawn";
    EXPECT_EQ(Nonfinite_among(window), std::vector<std::string>{});
    EXPECT_FALSE(Shows_nonfinite(Detailed_section_description())) << Detailed_section_description();
    for (const Result_line_record* line :
         {&detres_mpos_line, &detres_mneg_line, &detres_shear_line, &detres_ltb_top_line, &detres_ltb_bot_line}) {
        const std::string all = line->heading + line->values + line->utilisation + line->clause +
                                line->position_label + line->position;
        EXPECT_FALSE(Shows_nonfinite(all)) << all;
    }
    if (c.deepest()) {
        EXPECT_EQ(detres_mpos_line.utilisation, "not verifiable");
        EXPECT_EQ(detres_shear_line.utilisation, "not verifiable");
    } else {
        EXPECT_NE(detres_mpos_line.utilisation, "not verifiable");
        EXPECT_NE(detres_shear_line.utilisation, "not verifiable");
    }

    const std::vector<std::string> main = Recorded_window_texts(main_window_name);
    EXPECT_TRUE(Holds(main, std::string("Lbl_mom_0: ") + (c.deepest() ? "n/v" : "0.00")));
    EXPECT_EQ(Nonfinite_among(main), std::vector<std::string>{});
    EXPECT_EQ(recalculation_pass_count, passes) << "printing and reading the results compute nothing";
}

INSTANTIATE_TEST_SUITE_P(FourFamiliesTwoDepths, DeepSectionResults, testing::ValuesIn(Deep_cases()),
                         [](const auto& info) { return info.param.label(); });
