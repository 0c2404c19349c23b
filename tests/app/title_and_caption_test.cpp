// The program title and the main window's caption by language and annex, on the recorded window.
#include <gtest/gtest.h>

#include <string>

#include "app/title_and_caption.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
std::string window_caption()
{
    return Recorded_window(main_window_name).caption();
}

// The title filled with blanks to its 25 characters.
std::string padded(const std::string& title)
{
    return title + std::string(25 - title.size(), ' ');
}

struct Title_case {
    const char* language;
    const char* annex;
    const char* title;
    const char* separator;
};

class TitleAndCaption : public testing::TestWithParam<Title_case> {};
}

TEST_P(TitleAndCaption, ByLanguageAndAnnex)
{
    const Title_case& c = GetParam();
    language_code = c.language;
    annex_code = c.annex;
    file_name = "/home/eng/beams/hall.zec3";

    Set_title_and_caption();

    EXPECT_EQ(program_title, padded(c.title));
    EXPECT_EQ(caption_title, program_title);
    EXPECT_EQ(window_caption(), padded(c.title) + c.separator + "/home/eng/beams/hall.zec3");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TitleAndCaption,
    testing::Values(Title_case{"Eng", "Euc", "Zolm EC3", "   : "},
                    Title_case{"Eng", "Nor", "Zolm EC3 + NA/Norway", "   : "},
                    Title_case{"Eng", "Swe", "Zolm EC3 + NA/Sweden", "   : "},
                    Title_case{"Eng", "Uk ", "Zolm EC3 + NA/UK", "   : "},
                    Title_case{"Eng", "Den", "Zolm EC3 + NA/Denmark", "   : "},
                    Title_case{"Eng", "Fin", "Zolm EC3 + NA/Finland", "   : "},
                    Title_case{"Eng", "Use", "ZOLM EC3-User defined", "   : "},
                    // Norwegian names Norway whatever the annex.
                    Title_case{"Nor", "Swe", "Zolm EC3 + NA/Norge", " : "},
                    Title_case{"Nor", "Euc", "Zolm EC3 + NA/Norge", " : "}));

TEST(TitleAndCaptionText, SeparatorStandsAtAFixedPlace)
{
    language_code = "Eng";
    annex_code = "Euc";
    file_name = "New file";
    Set_title_and_caption();
    // "Zolm EC3" (8 characters), 17 blanks to 25, then "   : " and the file name.
    EXPECT_EQ(window_caption(), "Zolm EC3" + std::string(17, ' ') + "   : New file");

    language_code = "Nor";
    Set_title_and_caption();
    // "Zolm EC3 + NA/Norge" (19 characters), 6 blanks, then " : ".
    EXPECT_EQ(window_caption(), "Zolm EC3 + NA/Norge" + std::string(6, ' ') + " : New file");
}

TEST(TitleAndCaptionText, UnknownAnnexKeepsTheTitleAndTakesTheNewFileName)
{
    language_code = "Eng";
    annex_code = "Den";
    file_name = "New file";
    Set_title_and_caption();

    annex_code = "Xyz";
    file_name = "/tmp/saved.zec3";
    Set_title_and_caption();

    EXPECT_EQ(program_title, padded("Zolm EC3 + NA/Denmark"));
    EXPECT_EQ(window_caption(), padded("Zolm EC3 + NA/Denmark") + "   : /tmp/saved.zec3");
}

TEST(TitleAndCaptionText, ReplacesTheProvisionalCaptionOfTheStartUp)
{
    // Start-up sets a provisional caption text that already ends in the file name.
    language_code = "Eng";
    annex_code = "Euc";
    program_title = padded("Zolm EC3");
    caption_title = program_title + "  :  New file";

    annex_code = "Abc";
    Set_title_and_caption();

    EXPECT_EQ(window_caption(), padded("Zolm EC3") + "   : New file");
}
