// The About box's texts by language and annex, on the recorded box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/about_box_texts.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
// Looks the record up by name on every call rather than keeping it, so each check after an unload
// and a new opening sees the box as recorded then.
Recorded_form& about_box()
{
    return Recorded_window(about_window_name);
}

// One row of the table: the language and annex codes set before opening, then the caption and the
// two lines the box must show for them.
struct About_case {
    const char* language;
    const char* annex;
    const char* caption;
    const char* version_line;
    const char* basis_line;
};

class AboutBoxTexts : public testing::TestWithParam<About_case> {};
}

TEST_P(AboutBoxTexts, ByLanguageAndAnnex)
{
    const About_case& c = GetParam();
    // The codes and title are set before Show_about_box because the box takes its texts when it
    // opens, as the last test of this file checks.
    language_code = c.language;
    annex_code = c.annex;
    program_title = "Zolm EC3 + NA/Sweden     ";

    Show_about_box();

    Recorded_form& box = about_box();
    // Exactly one modal showing per opening.
    EXPECT_EQ(box.modal_shows, 1);
    EXPECT_EQ(box.caption(), c.caption);
    EXPECT_EQ(box.text("ab1"), "Zolm EC3 + NA/Sweden     ");
    EXPECT_EQ(box.text("ab2"), c.version_line);
    EXPECT_EQ(box.text("ab3"), c.basis_line);
    EXPECT_EQ(box.text("ab3a"), "");
    // Three lines, each ending in a line feed, the first naming the program.
    const std::string maker = box.text("ab4");
    // Three line feeds with the last one at the very end mean no fourth line follows; rfind at
    // position 0 is a prefix test.
    EXPECT_EQ(std::count(maker.begin(), maker.end(), '\n'), 3);
    EXPECT_EQ(maker.back(), '\n');
    EXPECT_EQ(maker.rfind("Zolm EC3", 0), 0u);
}

// Two blanks after "Version:"; the line on the design basis keeps its trailing blank after "NA".
INSTANTIATE_TEST_SUITE_P(
    Table, AboutBoxTexts,
    testing::Values(
        About_case{"Eng", "Swe", "About Zolm EC3", "Version:  1.1.0", "Beam program according to EC3 + NA "},
        About_case{"Eng", "Use", "About Zolm EC3", "Version:  1.1.0", "Beam program according to EC"},
        About_case{"Nor", "Nor", "Om Zolm EC3", "Versjon:  1.1.0", "Bjelkeprogram ifølge EC3 + NA "},
        About_case{"Nor", "Use", "Om Zolm EC3", "Versjon:  1.1.0", "Bjelkeprogram ifølge EC3"}));

TEST(AboutBoxTextsOther, OtherLanguageShowsTheTextsOfTheLastOpening)
{
    language_code = "Xyz";
    Show_about_box();
    EXPECT_EQ(about_box().caption(), "");
    EXPECT_EQ(about_box().text("ab2"), "");
    Unload_window(about_window_name);

    language_code = "Eng";
    annex_code = "Euc";
    Show_about_box();
    Unload_window(about_window_name);

    // After the Eng and Euc opening, an unknown language leaves the version and basis lines as Euc
    // gave them: "EC3 + NA ", not the "EC" that Use gives in English.
    language_code = "Xyz";
    annex_code = "Use";
    Show_about_box();
    EXPECT_EQ(about_box().caption(), "");
    EXPECT_EQ(about_box().text("ab2"), "Version:  1.1.0");
    EXPECT_EQ(about_box().text("ab3"), "Beam program according to EC3 + NA ");
}

TEST(AboutBoxTextsOther, EveryOpeningOfAnUnloadedBoxTakesTheTextsOfThatMoment)
{
    language_code = "Eng";
    Show_about_box();
    Unload_window(about_window_name);

    // Only the language changes between the two openings, so the Norwegian caption shows the box
    // was filled again.
    language_code = "Nor";
    Show_about_box();
    EXPECT_EQ(about_box().caption(), "Om Zolm EC3");
}
