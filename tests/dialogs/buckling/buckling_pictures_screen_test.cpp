// The buckling group's pictures rendered offscreen as the controls show them: every name at its size on
// screens of pixel ratio 1 and 2, drawn (not blank) and unlike every other picture; and a contact sheet of
// them all in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "dialogs/buckling/buckling_picture_table.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "platform/picture_registry.h"
#include "platform/twips.h"
#include "support/picture_sheet.h"

namespace {
// A drawing covers at least this part of its picture with something other than its ground.
constexpr double least_drawn_share = 0.03;

QSize logical_size(const Expected_picture& picture)
{
    return {Twips_to_pixels(picture.width, standard_twips_per_pixel),
            Twips_to_pixels(picture.height, standard_twips_per_pixel)};
}

QImage rendered(std::string_view name, QSize size, qreal ratio)
{
    return Rendered_picture(std::string(name), size, ratio);
}

bool same_drawing_allowed(std::string_view a, std::string_view b)
{
    for (const auto& pair : same_drawing_pairs)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a))
            return true;
    // Two names that each share the sign with a third share it with each other.
    return (a == "Cmd_restraint" || a == "Cmd_pic_cvalues") && (b == "Cmd_restraint" || b == "Cmd_pic_cvalues");
}

class BucklingPicturesOnScreen : public testing::Test {
protected:
    void SetUp() override { Register_buckling_pictures(); }
};
}

TEST_F(BucklingPicturesOnScreen, EveryPictureIsDrawnAtItsSizeOnBothPixelRatios)
{
    for (const Expected_picture& picture : expected_buckling_pictures) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(picture.name) + " at ratio " + std::to_string(ratio));
            const QSize size = logical_size(picture);
            const QImage image = rendered(picture.name, size, ratio);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), size * ratio);
            EXPECT_GE(Drawn_share(image), least_drawn_share);
        }
    }
}

TEST_F(BucklingPicturesOnScreen, NoTwoNamesShowTheSamePictureExceptTheSharedDrawings)
{
    // Every picture squeezed into one size, so that pictures of one size and of different sizes compare
    // alike.
    const QSize common(60, 45);
    std::vector<QImage> images;
    for (const Expected_picture& picture : expected_buckling_pictures)
        images.push_back(rendered(picture.name, common, 1));
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            const std::string_view a = expected_buckling_pictures[i].name, b = expected_buckling_pictures[j].name;
            if (!same_drawing_allowed(a, b)) {
                EXPECT_NE(images[i], images[j]) << a << " and " << b;
            }
        }
}

TEST_F(BucklingPicturesOnScreen, ContactSheetOfEveryPictureAtRatiosOneAndTwo)
{
    std::vector<Sheet_picture> sheet;
    for (const Expected_picture& picture : expected_buckling_pictures)
        sheet.push_back({std::string(picture.name), logical_size(picture)});
    ASSERT_TRUE(Write_contact_sheet(sheet, QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-buckling-pictures.png"));
}
