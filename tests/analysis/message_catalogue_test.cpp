// The numbered messages: exact titles and texts, numbers without an entry show nothing, and Norwegian
// falls back on the English text where it has none.
#include <gtest/gtest.h>

#include "analysis/message_catalogue.h"
#include "model/model.h"
#include "platform/messages.h"

namespace {
TEST(MessageCatalogue, EnglishLoadFactorMessage)
{
    Show_message_eng(102);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Loadfactors ");
    EXPECT_EQ(shown[0].text, "Number is  <= 0 ");
    EXPECT_EQ(shown[0].icon, Msg_icon::none);
    EXPECT_EQ(shown[0].buttons, Msg_buttons::ok);
}

TEST(MessageCatalogue, StopMessageInBothLanguages)
{
    Show_message_eng(500);
    Show_message_nor(500);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Stiffness analysis");
    EXPECT_EQ(shown[0].text, "Data  missing, no executing of stiffness analysis");
    EXPECT_EQ(shown[1].title, "Stivhetsanalyse");
    EXPECT_EQ(shown[1].text, "Der mangler data for å utføre beregningen,");
}

TEST(MessageCatalogue, NumbersWithoutEntryShowNothing)
{
    for (int16_t n : {int16_t(11), int16_t(50), int16_t(130), int16_t(0), int16_t(501)}) {
        Show_message_eng(n);
        Show_message_nor(n);
    }
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

// Where Norwegian has no text of its own, its box shows the English title and text: a refused row always
// says why. A point or moment row beyond the spans is refused in Norwegian as a uniform row is, under the
// catalogue's own titles of those loads.
TEST(MessageCatalogue, NorwegianShowsItsOwnTextOrElseTheEnglishOne)
{
    const struct {
        int16_t number;
        const char *title, *text;
    } shown_in_norwegian[] = {{163, "Punkt laster  ", "Felt nr. > antall felt"},
                              {166, "Point loads  ", "Non acceptable characters value of c"},
                              {184, "Moment laster  ", "Felt nr. > antall felt"}};
    for (const auto& m : shown_in_norwegian) {
        Recorded_message_log().shown.clear();
        Show_message_nor(m.number);
        const auto& shown = Recorded_message_log().shown;
        ASSERT_EQ(shown.size(), 1u) << m.number;
        EXPECT_EQ(shown[0].title, m.title) << m.number;
        EXPECT_EQ(shown[0].text, m.text) << m.number;
    }
    EXPECT_EQ(Find_message_nor(163)->text, Find_message_nor(116)->text);
}

TEST(MessageCatalogue, EntryCountsAndBlanks)
{
    int english = 0, norwegian = 0;
    for (int n = 0; n <= 600; ++n) {
        english += Find_message_eng(static_cast<int16_t>(n)) != nullptr;
        norwegian += Find_message_nor(static_cast<int16_t>(n)) != nullptr;
    }
    EXPECT_EQ(english, 31);
    EXPECT_EQ(norwegian, 30);
    EXPECT_EQ(Find_message_eng(170)->title, "Point loads ");
    EXPECT_EQ(Find_message_eng(168)->title, "Point loads  ");
    EXPECT_EQ(Find_message_eng(116)->title, "Uniform loads  ");
    EXPECT_EQ(Find_message_eng(112)->title, "Uniform loads");
    // Two literals joined with exactly one blank between them.
    EXPECT_EQ(Find_message_eng(200)->text, "The calculation will not be executed as permanent loads are not given");
    EXPECT_EQ(Find_message_nor(200)->text, "Beregningen vil ikke utføres da egenlast mangler");
}

TEST(MessageCatalogue, CurrentLanguagePicksTheCatalogue)
{
    language_code = "Nor";
    Show_message_current(170);
    language_code = "Eng";
    Show_message_current(170);
    language_code = "Uk ";
    Show_message_current(170);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "c = 0 elle c = feltlengde, last på oppleggspunkt");
    EXPECT_EQ(shown[1].text, "c = 0 or c = lenght of span, load on support");
}
}
