// A section that cannot be verified but whose stiffness is known, on the real main window (offscreen): the
// welded I 1000 x 400 x 20 x 90 typed into its dialog as a user does. The beam is analysed and its diagrams
// drawn, every span shows "n/v", and the detailed results, opened with the main window's button, say why in
// dark red. Screenshots of the main window and of the detailed results go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "analysis/recalculation.h"
#include "checks/detailed_result_drawing.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window_on_screen.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/dimension_entry_window.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/section_dialog_session.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
class NotVerifiableOnScreen : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_profile_pictures();
        Register_dimension_entry_drawings();
        Register_dimension_entry_dialogs();
        Register_detailed_results_window();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        Register_qt_window(detailed_results_window_name, nullptr);
        for (const Dimension_entry_dialog& dialog : Dimension_entry_dialogs_built())
            Register_qt_window(dialog.dialog, nullptr);
    }

    // The user clicks into the field, selects its text, types over it and leaves it with Tab.
    static void type_into(Qt_form& dialog, const char* field, const std::string& text)
    {
        Click_through_window(*dialog.widget(field));
        QCoreApplication::processEvents();
        Key_into_window(*dialog.window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*dialog.window(), text);
        Key_into_window(*dialog.window(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    static QImage image_of(Qt_form& form, const char* picture)
    {
        return static_cast<Qt_picture*>(form.widget(picture))->pixmap().toImage();
    }

    // Pixels of the image left of `right` (pixels) that are drawn in a dark red: red well above green and blue
    // (the smoothing of the text blends the 192 of the colour with the white of the picture).
    static int dark_red_pixels(const QImage& image, int right)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < right && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 120 && c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                    ++count;
            }
        return count;
    }

    static int drawn_pixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    ++count;
        return count;
    }

    Temp_config_folder config;
};
}

// The shipped defaults: two 5 m spans, HEA 200, S355, annex "Euc". The user chooses the welded I from the
// menu and types 1000 x 400 x 20 x 90: the 90 mm flanges have no yield strength in the material table.
TEST_F(NotVerifiableOnScreen, ThickFlangedWeldedIIsAnalysedAndTheDetailedResultsSayWhy)
{
    start_program_under("Euc");
    While_section_dialog_open("p21", [this] { Choose_menu_item(main(), "mnup21"); }, [](Qt_form& p21) {
        type_into(p21, "isth", "1000");
        type_into(p21, "istb1", "400");
        type_into(p21, "isttw", "20");
        type_into(p21, "isttf", "90");
        Click_through_window(*p21.widget("Command1"));
        QCoreApplication::processEvents();
    });
    ASSERT_EQ(section_type, section_welded_i);
    ASSERT_FLOAT_EQ(welded_i_tf, 90);
    ASSERT_FALSE(sec_valid);
    ASSERT_TRUE(sec_stiffness_known);
    EXPECT_TRUE(results_current);

    // The main window: both spans "n/v", the moment, shear and deflection diagrams drawn.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(main().text(Control_name("Lbl_mom", k)), "n/v") << k;
        EXPECT_EQ(main().text(Control_name("Lbl_tau", k)), "n/v") << k;
    }
    EXPECT_GT(drawn_pixels(image_of(main(), "Picresult")), 200);
    EXPECT_GT(drawn_pixels(image_of(main(), "Picdisp")), 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                             "/zolm-ec3-main-window-not-verifiable.png"));

    const int passes = recalculation_pass_count;
    const bool opened = While_modal_up(
        detailed_results_window_name, [this] { Click_through_window(*main().widget("cmd_detres")); },
        [](Qt_form& f) {
            QCoreApplication::processEvents();
            const QImage drawn = static_cast<Qt_picture*>(f.widget("Pic_detailed"))->pixmap().toImage();
            // The reason starts at the left margin, 2 character units (16 pixels) in; the utilisations of the
            // lines stand from unit 34 (272 pixels) on. Left of unit 30 only the reason is dark red.
            EXPECT_GT(dark_red_pixels(drawn, 240), 100);
            EXPECT_TRUE(f.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                                "/zolm-ec3-detailed-results-not-verifiable.png"));
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(recalculation_pass_count, passes);
}
