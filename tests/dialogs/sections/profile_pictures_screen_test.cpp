// The profile group's pictures rendered offscreen: every drawing and icon at its size on screens of pixel
// ratio 1 and 2, drawn (not blank) and unlike every other picture; the family button of the started main
// window showing its icon; and a contact sheet of them all in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "dialogs/sections/profile_picture_table.h"
#include "dialogs/sections/profile_pictures.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/twips.h"
#include "sections/section_picture.h"
#include "support/main_window_fixture.h"
#include "support/picture_sheet.h"
#include "support/temp_config_folder.h"

namespace {
// A picture laid on white leaves at least this part of its pixels other than white.
constexpr double least_drawn_share = 0.05;

QSize logical_size(double width_twips, double height_twips)
{
    return {Twips_to_pixels(width_twips, standard_twips_per_pixel),
            Twips_to_pixels(height_twips, standard_twips_per_pixel)};
}

std::vector<Sheet_picture> every_picture()
{
    std::vector<Sheet_picture> all;
    for (const Expected_drawing& drawing : expected_profile_drawings)
        all.push_back({drawing.name, logical_size(profile_drawing_width, profile_drawing_height)});
    for (const std::string& icon : expected_section_icons)
        all.push_back({icon, logical_size(section_icon_twips, section_icon_twips)});
    return all;
}

class ProfilePicturesOnScreen : public testing::Test {
protected:
    void SetUp() override { Register_profile_pictures(); }
};

// The program's start: the pictures registered before the main window is built.
class FamilyButton : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_profile_pictures();
        Main_form_load();
        QCoreApplication::processEvents();
    }

    QAbstractButton& button() { return *qobject_cast<QAbstractButton*>(main().widget("cmd_pic1a")); }

    Temp_config_folder config;
};
}

TEST_F(ProfilePicturesOnScreen, EveryPictureIsDrawnAtItsSizeOnBothPixelRatios)
{
    for (const Sheet_picture& picture : every_picture()) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(picture.name + " at ratio " + std::to_string(ratio));
            const QImage image = Rendered_picture(picture.name, picture.size, ratio);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), picture.size * ratio);
            EXPECT_GE(Share_unlike_white(image), least_drawn_share);
        }
    }
}

TEST_F(ProfilePicturesOnScreen, NoTwoNamesShowTheSamePicture)
{
    // Drawings and icons alike at each one's own size; pictures of different sizes differ anyway.
    const std::vector<Sheet_picture> all = every_picture();
    std::vector<QImage> images;
    for (const Sheet_picture& picture : all)
        images.push_back(Rendered_picture(picture.name, picture.size, 1));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(images[i], images[j]) << all[i].name << " and " << all[j].name;
}

TEST_F(ProfilePicturesOnScreen, ContactSheetOfEveryPictureAtRatiosOneAndTwo)
{
    ASSERT_TRUE(Write_contact_sheet(every_picture(), QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-profile-pictures.png"));
}


TEST_F(FamilyButton, ShowsTheHeaIconAfterStartUp)
{
    ASSERT_EQ(section_type, section_hea);
    EXPECT_EQ(main().icon("cmd_pic1a"), "pic_hea");
    ASSERT_FALSE(button().icon().isNull());
    EXPECT_GE(Button_picture_share(button()), least_drawn_share);
}

TEST_F(FamilyButton, ShowsTheTurnedTubeLyingOnItsLongSide)
{
    const QImage hea = button().grab().toImage();
    section_type = section_rhs_hot;
    rhs_upright = 0;
    Show_section_picture();
    QCoreApplication::processEvents();

    EXPECT_EQ(main().icon("cmd_pic1a"), "pic_rhsw");
    EXPECT_GE(Button_picture_share(button()), least_drawn_share);
    EXPECT_NE(button().grab().toImage(), hea);
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-family-button.png"));
}
