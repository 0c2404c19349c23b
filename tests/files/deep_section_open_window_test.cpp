// A project file holding a welded section whose plastic axis is searched for (the singly symmetric I, both
// hat-shaped boxes, the box with unequal flanges) at the depth 5 000 000 mm or the largest single-precision
// number, opened through the real File menu (offscreen) over the start project, whose results are shown.
// Open returns, with no message, and recalculates; at 5 000 000 mm the section and the beam's results are
// figures (the singly symmetric I's plastic axis exactly where the hand calculation puts it); at the largest
// float the section has no stiffness, every utilisation of the main window reads "n/v" and no control of the
// window shows an infinity or NaN. The program then goes on: the next file, the same project at the family's
// usual depth, opens and is recalculated.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "dialogs/sections/profile_pictures.h"
#include "files/file_menu_fixture.h"
#include "model/model.h"
#include "support/deep_sections.h"
#include "support/window_texts.h"

namespace {
// The utilisation labels of span 1 (the beam's one span).
constexpr const char* utilisation_labels[] = {"Lbl_mom_0", "Lbl_tau_0", "Lbl_vipp_top_0", "Lbl_vipp_bot_0"};

class DeepSectionOpened : public File_menu_fixture, public testing::WithParamInterface<Deep_case> {
protected:
    void SetUp() override
    {
        File_menu_fixture::SetUp();
        Register_profile_pictures();  // the section's icon on the main window, for the screenshot
    }

    // One 6 m span under G 2 kN/m, the buckling check on where the family has one, the section given; saved by
    // the program's Save as `name`.
    std::string file_of(const Deep_case& c, const std::string& name, const std::string& project)
    {
        Set_beam({6.0f}, "R", "R");
        Clear_load_lists();
        Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
        ltb_check_off = false;
        Set_deep_section(c);
        section_closed = Is_closed_section(c.family->type);
        return project_file(name, project);
    }

    void open(const std::string& path)
    {
        answer_dialog(path);
        click("mnufileitem_1");
        QCoreApplication::processEvents();
    }

    // Each label of the main window whose text holds an infinity or NaN.
    std::vector<std::string> nonfinite_main_window_texts()
    {
        std::vector<std::string> found;
        for (const std::string& text : Window_texts(*main().window()))
            if (Shows_nonfinite(text))
                found.push_back(text);
        return found;
    }
};
}

TEST_P(DeepSectionOpened, OpensRecalculatesAndShowsNoInfinity)
{
    const Deep_case& c = GetParam();
    const Deep_family& family = *c.family;
    const bool closed = Is_closed_section(family.type);
    start();
    const std::string deep = file_of(c, "deep.zec3", "Deep section");
    const std::string usual = file_of({&family, family.normal_depth}, "usual.zec3", "Usual depth");
    restart();
    Recalculate_all();
    ASSERT_TRUE(results_current) << "the start project's results are shown";
    ASSERT_EQ(section_type, section_hea);

    int passes = recalculation_pass_count;
    open(deep);

    EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(file_name, deep);
    EXPECT_EQ(project_shown().substr(0, 12), "Deep section");
    EXPECT_FALSE(busy);
    ASSERT_EQ(section_type, family.type);
    EXPECT_EQ(family.depth(), c.depth);
    EXPECT_EQ(section_closed, closed);
    EXPECT_GT(recalculation_pass_count, passes) << "Open recalculates";

    if (!c.deepest()) {
        EXPECT_TRUE(results_current);
        EXPECT_TRUE(sec_valid);
        EXPECT_TRUE(sec_stiffness_known);
        EXPECT_EQ(sec_z_plastic, family.z_plastic_5000000);
        for (const float figure : {sec_area, sec_iy, sec_wel_top, sec_wel_bot, sec_wpl_y, sec_z_elastic, sec_mass,
                                   sec_my_rd_topc, sec_my_rd_botc, sec_vz_rd_shown})
            EXPECT_TRUE(std::isfinite(figure)) << figure;
        EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_mom_0"))) << main().text("Lbl_mom_0");
        EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_tau_0"))) << main().text("Lbl_tau_0");
        for (const char* label : {"Lbl_vipp_top_0", "Lbl_vipp_bot_0"}) {
            if (closed)
                EXPECT_EQ(main().text(label), "") << label << ": a closed section does not buckle laterally";
            else
                EXPECT_TRUE(Shows_utilisation_figure(main().text(label))) << label << ": " << main().text(label);
        }
    } else {
        EXPECT_FALSE(results_current);
        EXPECT_FALSE(sec_stiffness_known);
        EXPECT_FALSE(sec_valid);
        for (const char* label : utilisation_labels) {
            const bool buckling = std::string(label).find("vipp") != std::string::npos;
            EXPECT_EQ(main().text(label), buckling && closed ? "" : "n/v") << label;
        }
    }
    // The texts read are those the window shows: the bending utilisation among them.
    const std::vector<std::string> texts = Window_texts(*main().window());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lbl_mom_0: " + main().text("Lbl_mom_0")), texts.end());
    EXPECT_EQ(nonfinite_main_window_texts(), std::vector<std::string>{});
    if (c.deepest()) {
        EXPECT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-opened-" +
                                                 QString::fromStdString(c.label()) + ".png"));
    }

    // The program answers: the next file opens over it and is recalculated.
    passes = recalculation_pass_count;
    open(usual);
    EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(file_name, usual);
    EXPECT_EQ(family.depth(), family.normal_depth);
    EXPECT_GT(recalculation_pass_count, passes);
    EXPECT_TRUE(results_current);
    EXPECT_TRUE(sec_valid);
    EXPECT_FLOAT_EQ(sec_area, family.normal_area);
    EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_mom_0"))) << main().text("Lbl_mom_0");
    EXPECT_EQ(nonfinite_main_window_texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FourFamiliesTwoDepths, DeepSectionOpened, testing::ValuesIn(Deep_cases()),
                         [](const auto& info) { return info.param.label(); });
