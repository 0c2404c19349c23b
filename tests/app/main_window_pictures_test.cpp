// The main window's picture buttons and load-level pictures after a real start-up (offscreen): the buttons
// show their drawings, and the load-level pictures and the valid-diagrams button follow the buckling check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <string>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_registered_pictures.h"
#include "support/main_window_fixture.h"
#include "support/picture_sheet.h"
#include "support/temp_config_folder.h"

namespace {
// A picture covers at least this part of its button's face.
constexpr double least_drawn_share = 0.03;

class MainWindowPictures : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
        Main_form_load();
        QCoreApplication::processEvents();
    }

    QAbstractButton* button(const std::string& name) { return qobject_cast<QAbstractButton*>(main().widget(name)); }

    Temp_config_folder config;
};
}

TEST_F(MainWindowPictures, CombinationButtonShowsItsPictureAfterStartUp)
{
    QAbstractButton* b = button("Cmd_loadcomb2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(main().icon("Cmd_loadcomb2"), "Cmd_loadcomb2");
    ASSERT_FALSE(b->icon().isNull());
    EXPECT_GE(Button_picture_share(*b), least_drawn_share);
}

TEST_F(MainWindowPictures, ValidDiagramsButtonAndLoadLevelsHiddenWhileTheCheckIsOff)
{
    EXPECT_FALSE(main().visible("Cmd_acc_moment"));
    for (int level = 1; level <= 4; ++level)
        EXPECT_FALSE(main().visible("Pic_loadlevel" + std::to_string(level))) << level;
}

TEST_F(MainWindowPictures, TickedCheckShowsTheValidDiagramsButtonAndTheLoadLevelDrawings)
{
    main().set_value("Check_vipping", 1);
    Recalculate_all();
    QCoreApplication::processEvents();

    ASSERT_TRUE(main().visible("Cmd_acc_moment"));
    EXPECT_EQ(main().icon("Cmd_acc_moment"), "Cmd_acc_moment");
    QAbstractButton* b = button("Cmd_acc_moment");
    ASSERT_NE(b, nullptr);
    EXPECT_GE(Button_picture_share(*b), least_drawn_share);

    for (int level = 1; level <= 4; ++level) {
        const std::string name = "Pic_loadlevel" + std::to_string(level);
        SCOPED_TRACE(name);
        main().set_visible(name, true);
        auto* picture = qobject_cast<Qt_picture*>(main().widget(name));
        ASSERT_NE(picture, nullptr);
        // The picture under the box's drawing is the registered drawing at the box's size.
        const QImage shown = picture->picture().toImage();
        const QImage drawing =
            Render_registered_picture(name, picture->size(), picture->devicePixelRatioF()).toImage();
        ASSERT_FALSE(drawing.isNull());
        EXPECT_EQ(shown, drawing);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-main-window-pictures.png"));
}
