// The dialogs of the welded sections whose plastic axis is searched for (p22 singly symmetric I, p24 and p25
// hat-shaped boxes, p27 box with unequal flanges) on the real main window (offscreen), opened from the
// Profile menu as a user does, on a point and on a comma system. The depth typed as 5 000 000 and as the
// largest single-precision number ("3.4028234E+38" with the system's mark, which the field reads as that
// float), each left with Tab and then typed back to the family's usual depth: every entry is taken with its
// one pass and the dialog answers the next. At 5 000 000 mm the section is computed (the plastic axis where
// the hand calculation puts it) and the spans show their utilisations; at the largest float the section has
// no stiffness, its properties read "not verifiable" and every span "n/v". No text of the dialog or of the
// main window shows an infinity or NaN. A screenshot of each dialog at the largest float goes to the build
// folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "annex/annex_pictures.h"
#include "dialogs/sections/dimension_entry_fixture.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/section_dialog_session.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "support/comma_system.h"
#include "support/deep_sections.h"
#include "support/window_texts.h"

namespace {
// A family's dialog on a system that writes numbers with a point or with a comma.
struct Deep_dialog_case {
    const Deep_family* family;
    bool comma;
    // The largest float as the field takes it, with the system's decimal mark: 3.4028234e38 lies within half
    // a float's spacing (2^103) of it.
    const char* largest_float_text() const { return comma ? "3,4028234E+38" : "3.4028234E+38"; }
    std::string label() const { return std::string(family->label) + (comma ? "_comma" : "_point"); }
};
void PrintTo(const Deep_dialog_case& c, std::ostream* os)
{
    *os << c.label();
}

std::vector<Deep_dialog_case> Deep_dialog_cases()
{
    std::vector<Deep_dialog_case> cases;
    for (const Deep_family& family : Deep_families())
        for (bool comma : {false, true})
            cases.push_back({&family, comma});
    return cases;
}

class DeepSectionDialogs : public DimensionEntryDialogs, public testing::WithParamInterface<Deep_dialog_case> {
protected:
    // The system is switched before the main window is set up, and back after it is gone.
    void SetUp() override
    {
        if (GetParam().comma) {
            system_.emplace(QLocale::NorwegianBokmal, QLocale::Norway);
            ASSERT_TRUE(system_->active());
        }
        Register_profile_pictures();  // p27's drawing
        Register_annex_pictures();    // the glasses of the closed sections' explanation button
        DimensionEntryDialogs::SetUp();
    }
    void TearDown() override
    {
        DimensionEntryDialogs::TearDown();
        system_.reset();
    }

    // Each text of the dialog and of the main window that shows an infinity or NaN.
    std::vector<std::string> nonfinite_texts(Qt_form& dialog)
    {
        std::vector<std::string> found;
        for (const QWidget* window : {static_cast<const QWidget*>(dialog.window()),
                                      static_cast<const QWidget*>(main().window())})
            for (const std::string& text : Window_texts(*window))
                if (Shows_nonfinite(text))
                    found.push_back(text);
        return found;
    }

    // The depth typed and left: taken without a message, with one pass.
    void enter_depth(Qt_form& dialog, const char* typed, float taken)
    {
        Recorded_message_log().shown.clear();
        const int passes = recalculation_pass_count;
        type_into(dialog, "isth", typed);
        leave(dialog);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(GetParam().family->depth(), taken);
        EXPECT_FALSE(busy) << "the next input is taken";
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_NE(focused(dialog), "isth") << "Tab has left the field";
        EXPECT_TRUE(dialog.window_visible());
    }

private:
    std::optional<Number_system_for_test> system_;
};
}

TEST_P(DeepSectionDialogs, DepthTypedAtTheLimitsIsTakenAndTheDialogAnswers)
{
    const Deep_dialog_case& c = GetParam();
    const Deep_family& family = *c.family;
    start();
    // The plates as a project may hold them (the hat boxes' and the box's are their dialogs' own).
    family.set_plates();
    While_section_dialog_open(family.dialog, [&] { click_menu(family.menu_item); }, [&](Qt_form& dialog) {
        ASSERT_EQ(section_type, family.type);
        const std::string usual_area = std::to_string(static_cast<int>(family.normal_area)) + " mm2";
        {
            SCOPED_TRACE("5000000");
            enter_depth(dialog, "5000000", deep_section_depth);
            EXPECT_EQ(dialog.text("isth"), "5000000");
            EXPECT_TRUE(results_current);
            EXPECT_TRUE(sec_valid);
            EXPECT_EQ(sec_z_plastic, family.z_plastic_5000000);
            EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_mom_0"))) << main().text("Lbl_mom_0");
            EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_tau_0"))) << main().text("Lbl_tau_0");
            EXPECT_EQ(nonfinite_texts(dialog), std::vector<std::string>{});
        }
        {
            SCOPED_TRACE("back from 5000000");
            enter_depth(dialog, family.normal_depth_text, family.normal_depth);
            EXPECT_TRUE(results_current);
            EXPECT_EQ(dialog.text("osta"), usual_area);
        }
        {
            SCOPED_TRACE(c.largest_float_text());
            enter_depth(dialog, c.largest_float_text(), deepest_section_depth);
            EXPECT_FALSE(results_current);
            EXPECT_FALSE(sec_stiffness_known);
            for (const char* property : {"osta", "ostiy", "ostwply", "ostezpl", "ostg"})
                EXPECT_EQ(dialog.text(property), "not verifiable") << property;
            for (int k = 0; k < span_count; ++k)
                for (const char* label : {"Lbl_mom", "Lbl_tau"})
                    EXPECT_EQ(main().text(Control_name(label, k)), "n/v") << label << " " << k;
            EXPECT_EQ(nonfinite_texts(dialog), std::vector<std::string>{});
            if (!c.comma)
                Save_dialog_screenshot(dialog, (std::string("zolm-ec3-") + family.dialog + "-largest-depth.png").c_str());
        }
        {
            SCOPED_TRACE("back from the largest float");
            enter_depth(dialog, family.normal_depth_text, family.normal_depth);
            EXPECT_TRUE(results_current);
            EXPECT_TRUE(sec_valid);
            EXPECT_EQ(dialog.text("osta"), usual_area);
            EXPECT_TRUE(Shows_utilisation_figure(main().text("Lbl_mom_0"))) << main().text("Lbl_mom_0");
            EXPECT_EQ(nonfinite_texts(dialog), std::vector<std::string>{});
        }
    });
    EXPECT_EQ(family.depth(), family.normal_depth);
}

INSTANTIATE_TEST_SUITE_P(FourFamiliesTwoSystems, DeepSectionDialogs, testing::ValuesIn(Deep_dialog_cases()),
                         [](const auto& info) { return info.param.label(); });
