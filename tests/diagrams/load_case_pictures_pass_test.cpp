// The three load diagrams as a recalculation leaves them on the recorded main window: after start-up with
// the example project (G 2.00 and Q1 4.00 kN/m on two spans of 5 m, no Q2), and after its G rows are
// emptied with the self-weight included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/pixel_polygon.h"
#include "input/load_dialog_fixture.h"
#include "model/model.h"
#include "platform/windows.h"
#include "recorded_items.h"
#include "support/temp_config_folder.h"

namespace {
const Recorded_picture& main_picture(const char* name)
{
    return Recorded_window(main_window_name).recorded_picture(name);
}

std::vector<std::string> texts_of(const Recorded_picture& picture)
{
    std::vector<std::string> texts;
    for (const auto& item : Items_of(picture, "text"))
        texts.push_back(item.text);
    return texts;
}

// Annex "Euc" of the shipped defaults, 6.10a, English: G 1.00 / 1.35, Q1 1.00 / 1.05 (1.5 x psi0 0.7).
const std::vector<std::string> g_caption = {"Permanent load (G):", "SLS:", "1.00", "ULS:", "Eq. 6.10a:", "1.35"};
const std::vector<std::string> q1_caption = {"Variable load Q1:", "SLS:", "1.00", "ULS:", "Eq. 6.10a:", "1.05"};

class LoadDiagramsAfterAPass : public testing::Test {
protected:
    Temp_config_folder config;
};
}

TEST_F(LoadDiagramsAfterAPass, ExampleProjectAtStartUp)
{
    Main_form_load();

    // G: the beam (three triangles), the caption, two grey areas; the span lengths and the loads' 2.00 placed
    // as labels last.
    const Recorded_picture& g = main_picture("Picegenlast");
    std::vector<std::string> expected_g = g_caption;
    expected_g.insert(expected_g.end(), {"5.000", "5.000", "2.00  ", "2.00  "});
    EXPECT_EQ(texts_of(g), expected_g);
    // Nothing in their way, the lengths keep their places: 1.8 left of each span's middle (2 + 24 and 2 + 72
    // of the 96 units), hanging from 2 under the beam at 10.
    const std::vector<Recorded_item> lengths = Texts_reading(g, "5.000");
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0].coords[0], 26 - 1.8, 1e-3);
    EXPECT_NEAR(lengths[1].coords[0], 74 - 1.8, 1e-3);
    EXPECT_NEAR(lengths[1].coords[1], 8, 1e-3);
    EXPECT_EQ(Polygons_filled(g, color_light_grey).size(), 2u);
    // Three support triangles and five arrowheads per span.
    EXPECT_EQ(Polygons_filled(g, color_black).size(), 3u + 10u);

    // Q1: no beam, the caption, two areas labelled 4.00.
    const Recorded_picture& q1 = main_picture("Picnyttelast");
    std::vector<std::string> expected_q1 = q1_caption;
    expected_q1.insert(expected_q1.end(), {"4.00  ", "4.00  "});
    EXPECT_EQ(texts_of(q1), expected_q1);
    EXPECT_EQ(Polygons_filled(q1, color_light_grey).size(), 2u);
    EXPECT_EQ(Polygons_filled(q1, color_black).size(), 10u);

    // Q2 has no load: its picture stays blank.
    EXPECT_TRUE(main_picture("Picnyttelast_2").items.empty());
}

TEST_F(LoadDiagramsAfterAPass, SelfWeightAloneShowsTheBeamAndTheCaption)
{
    Main_form_load();
    for (int row = 0; row < 2; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {"", ""});
    self_weight_on = true;

    Recalculate_all();

    EXPECT_EQ(recalculation_pass_count, 2);
    ASSERT_EQ(n_load_g_uniform, 0);
    const Recorded_picture& g = main_picture("Picegenlast");
    std::vector<std::string> expected = g_caption;
    expected.insert(expected.end(), {"5.000", "5.000"});
    EXPECT_EQ(texts_of(g), expected);
    EXPECT_TRUE(Polygons_filled(g, color_light_grey).empty());
    // The three support triangles, no arrowhead.
    EXPECT_EQ(Polygons_filled(g, color_black).size(), 3u);
    EXPECT_TRUE(Items_of(g, "arc").empty());
}
