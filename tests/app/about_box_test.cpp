// The About box on screen (offscreen): its texts on the real labels, its fixed size, texts that fit above
// its OK button, and a screenshot in the build folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "app/about_box.h"
#include "app/about_box_texts.h"
#include "app/title_and_caption.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/drawn_colours.h"

namespace {
class AboutBox : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        Register_about_box();
        Install_qt_windows();
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
    }

    // Loads the box as its opening does (its load handler writes the texts), and shows it without waiting
    // for the user.
    Qt_form& open()
    {
        auto& box = dynamic_cast<Qt_form&>(Window(about_window_name));
        box.show_window();
        QCoreApplication::processEvents();
        return box;
    }
};

}

TEST_F(AboutBox, EnglishUnderTheUserAnnex)
{
    language_code = "Eng";
    annex_code = "Use";
    Set_title_and_caption();

    Qt_form& box = open();

    EXPECT_EQ(box.caption(), "About Zolm EC3");
    EXPECT_EQ(box.text("ab1"), "ZOLM EC3-User defined    ");
    EXPECT_EQ(box.text("ab2"), "Version:  1.1.0");
    EXPECT_EQ(box.text("ab3"), "Beam program according to EC");
    EXPECT_EQ(box.text("ab3a"), "");
}

TEST_F(AboutBox, FixedSizeAndTextsThatFit)
{
    // The longest title and the longer Norwegian lines.
    language_code = "Nor";
    annex_code = "Den";
    Set_title_and_caption();
    language_code = "Eng";
    Qt_form& box = open();

    // 7170 x 3675 twips at 15 twips per pixel: 478 x 245 pixels (offscreen windows have no frame).
    EXPECT_EQ(box.window()->frameGeometry().size(), QSize(478, 245));
    EXPECT_EQ(box.window()->minimumSize(), box.window()->maximumSize());
    const QWidget* client = box.window()->client();
    const QWidget* ok = box.widget("cmdOK");
    ASSERT_NE(ok, nullptr);
    const QRect ok_place(ok->mapTo(client, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(client->rect().contains(ok_place));
    for (const char* name : {"ab1", "ab2", "ab3", "ab4"}) {
        const auto* label = dynamic_cast<QLabel*>(box.widget(name));
        ASSERT_NE(label, nullptr) << name;
        const QPoint origin = label->mapTo(client, QPoint(0, 0));
        int widest = 0;
        int lines = 0;
        for (const QString& line : label->text().split('\n', Qt::SkipEmptyParts)) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line.trimmed()));
            ++lines;
        }
        EXPECT_LE(origin.x() + widest, client->width()) << name;
        EXPECT_LE(lines * label->fontMetrics().lineSpacing(), label->height()) << name;
        // The texts end above the OK button.
        EXPECT_LE(origin.y() + lines * label->fontMetrics().lineSpacing(), ok_place.top()) << name;
    }
    // Both pictures and the background are drawn.
    for (const char* name : {"Picture1", "Image1", "Image2"})
        EXPECT_GE(Distinct_colours_shown(*box.widget(name)), 2) << name;
    ASSERT_TRUE(box.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-about.png"));
}

TEST_F(AboutBox, ClosingUnloadsTheBoxAndTheNextOpeningTakesTheLanguageOfThatMoment)
{
    language_code = "Eng";
    annex_code = "Euc";
    Set_title_and_caption();
    Qt_form& box = open();
    box.window()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window_loaded(about_window_name));

    language_code = "Nor";
    Set_title_and_caption();
    EXPECT_EQ(open().caption(), "Om Zolm EC3");
    EXPECT_EQ(open().text("ab2"), "Versjon:  1.1.0");
}
