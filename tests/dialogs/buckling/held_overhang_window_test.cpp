// A held flange of an overhang in the buckling dialog on screen (offscreen): spans of 6 and 2 m typed on the
// main window, the end made free there, the new project's loads, IPE 300, the buckling check on. The
// overhang's bottom flange, compressed by the hogging moment over the support, is held all along: a hold of
// one flange does not stop a free end twisting, so the flange is still checked, its factor rows stay and no
// "no lateral torsional buckling" note takes their place; the same hold on a span between supports leaves
// its flange unchecked, with the note. Every test counts the passes run.
#include <gtest/gtest.h>

#include <QListWidget>
#include <iterator>
#include <optional>
#include <string>

#include "analysis/recalculation.h"
#include "dialogs/buckling/buckling_dialog_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_input.h"

namespace {

class HeldOverhangWindow : public Buckling_dialog_fixture {
protected:
    void SetUp() override
    {
        Buckling_dialog_fixture::SetUp();
        type_on_main("Txtfelt_0", "6");
        type_on_main("Txtfelt_1", "2");
        click_on_main("Cmd_end");
        pick_row("lst_opplegg_end", 0);
        ASSERT_EQ(end_support_code, "F");
        ASSERT_FLOAT_EQ(span_length[2], 2.0f);
        section_type = section_ipe;
        for (int16_t r = 0; r < static_cast<int16_t>(std::size(profile_table_ipe)); ++r)
            if (profile_table_ipe[r][1] == 300)
                row_ipe = r;
        Recalculate_all();
        ASSERT_FLOAT_EQ(sec_h, 300.0f);
    }

    // Picks row `row` of a support-type list of the main window the way the user does: a click on the row.
    void pick_row(const std::string& list_name, int row)
    {
        auto* list = qobject_cast<QListWidget*>(main().widget(list_name));
        ASSERT_NE(list, nullptr) << list_name;
        ASSERT_TRUE(list->isVisible()) << list_name;
        Click_through_window(*list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    // The flange's utilisation on the main window as a number; nothing where it shows none.
    double bottom_utilisation(int span)
    {
        std::string text = main().text(Control_name("Lbl_vipp_bot", span - 1));
        const std::optional<float> value = Text_to_number(text);
        return value ? static_cast<double>(*value) : -1;
    }
};

}

TEST_F(HeldOverhangWindow, OverhangsFlangeHeldAllAlongIsStillChecked)
{
    open_dialog([&] {
        click("Optspanbuck_1");
        ASSERT_TRUE(dialog().value("Optspanbuck_1"));
        const double unheld = bottom_utilisation(2);
        ASSERT_GT(unheld, 0);
        const int passes = recalculation_pass_count;
        click("Cmd_bot_novipp");
        EXPECT_NE(bot_flange_restrained[2], 0);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_TRUE(control("Txt_c1_bot").isVisible());
        EXPECT_FALSE(control("Lbl_nobuck_bot").isVisible());
        EXPECT_NE(dialog().text("Txt_c1_bot"), "N/A");
        // Checked, and held: its utilisation is shown, no higher than without the hold.
        const double held = bottom_utilisation(2);
        EXPECT_GT(held, 0);
        EXPECT_LE(held, unheld);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                                   "/zolm-ec3-buckling-dialog-held-overhang.png"));

        // Span 1 lies between two supports: the same hold leaves its bottom flange unchecked, with the note.
        click("Optspanbuck_0");
        click("Cmd_bot_novipp");
        EXPECT_NE(bot_flange_restrained[1], 0);
        EXPECT_FALSE(control("Txt_c1_bot").isVisible());
        EXPECT_TRUE(control("Lbl_nobuck_bot").isVisible());
        EXPECT_EQ(main().text("Lbl_vipp_bot_0"), "");

        // Back to the overhang: its rows come back with it.
        click("Optspanbuck_1");
        EXPECT_TRUE(control("Txt_c1_bot").isVisible());
        EXPECT_FALSE(control("Lbl_nobuck_bot").isVisible());
        click("Cmdok");
    });
}
