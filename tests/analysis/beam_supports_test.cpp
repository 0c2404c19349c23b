// Supports and restrained freedoms of the beam, and the support handlers' message, flag and sketch.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_supports.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
using Freedom = std::pair<int, int>;  // (node, local freedom)

// Only the span and node counts and the end support are set. The start code is left for the
// handler under test to write.
void make_beam(int spans, const std::string& end_code)
{
    span_count = static_cast<int16_t>(spans);
    n_nodes = static_cast<int16_t>(spans + 1);
    end_support_code = end_code;
    node_support_code[n_nodes] = end_code;
}

// Maps a support code to its list position: F gives 0, R gives 1, and any other code gives 2,
// which is the position the handlers turn into "I".
int16_t list_index_of(const std::string& code)
{
    return code == "F" ? 0 : code == "R" ? 1 : 2;
}

// restrained_dof is read as a two-row table: row 1 holds the node and row 2 the local freedom.
// Columns run from 1 to n_restrained_dofs, and the list keeps their order.
std::vector<Freedom> restrained_freedoms()
{
    std::vector<Freedom> list;
    for (int k = 1; k <= n_restrained_dofs; ++k)
        list.emplace_back(restrained_dof[1][k], restrained_dof[2][k]);
    return list;
}

// The braces cannot form a list of two ints from pointers, so the vector takes the iterator-range
// constructor. It copies supported_node[1..n_supported_nodes].
std::vector<int> supported_nodes()
{
    return {supported_node + 1, supported_node + 1 + n_supported_nodes};
}

// The expected outcome of choosing a start support on a beam whose end support is already set.
// `refused` is whether the handler must report the beam as unstable.
struct Support_case {
    const char* name;
    int spans;
    const char* start;
    const char* end;
    std::vector<Freedom> freedoms;
    std::vector<int> supported;
    bool refused;
};

class Restraint_table : public testing::TestWithParam<Support_case> {};

// Expected lists written from the rule: first node by its code, every interior node in deflection,
// last node by its code; deflection before rotation at a fixed end.
const Support_case support_cases[] = {
    {"one_span_free_simple", 1, "F", "R", {{2, 1}}, {2}, true},
    {"cantilever_free_fixed", 1, "F", "I", {{2, 1}, {2, 2}}, {2}, false},
    {"cantilever_fixed_free", 1, "I", "F", {{1, 1}, {1, 2}}, {1}, false},
    {"one_span_simple_simple", 1, "R", "R", {{1, 1}, {2, 1}}, {1, 2}, false},
    {"two_spans_free_free", 2, "F", "F", {{2, 1}}, {2}, true},
    {"three_spans_free_free", 3, "F", "F", {{2, 1}, {3, 1}}, {2, 3}, false},
    {"five_spans_fixed_fixed", 5, "I", "I",
     {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, {1, 2, 3, 4, 5, 6}, false},
};
}

TEST_P(Restraint_table, StartSupportBuildsFreedomsAndTestsStability)
{
    const Support_case& c = GetParam();
    make_beam(c.spans, c.end);
    // The flag is preset to the opposite of the expected value, so a handler that leaves it alone
    // fails the check.
    support_error = !c.refused;  // the handler must set the flag either way

    int16_t index = list_index_of(c.start);
    Set_start_support(index);

    EXPECT_EQ(start_support_code, c.start);
    EXPECT_EQ(node_support_code[1], c.start);
    EXPECT_EQ(restrained_freedoms(), c.freedoms);
    EXPECT_EQ(supported_nodes(), c.supported);
    EXPECT_EQ(support_error, c.refused);
    // Each refusal must show exactly one warning box with an OK button. A stable choice shows
    // none.
    const auto& shown = Recorded_message_log().shown;
    if (c.refused) {
        ASSERT_EQ(shown.size(), 1u);
        // The English text is compared verbatim, including the missing space after the comma.
        EXPECT_EQ(shown[0].text, "Number of restraints are insufficient,the beam is unstable");
        EXPECT_EQ(shown[0].title, "Support conditions");
        EXPECT_EQ(shown[0].icon, Msg_icon::warning);
        EXPECT_EQ(shown[0].buttons, Msg_buttons::ok);
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BeamSupports, Restraint_table, testing::ValuesIn(support_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A free start on two spans with a fixed end gives the interior node 2 in deflection, then node 3
// in deflection and rotation. Index 2 is stored as "I".
TEST(BeamSupports, EndSupportHandlerSetsTheLastNode)
{
    span_count = 2;
    n_nodes = 3;
    start_support_code = "F";
    node_support_code[1] = "F";
    int16_t fixed = 2;
    Set_end_support(fixed);
    EXPECT_EQ(end_support_code, "I");
    EXPECT_EQ(node_support_code[3], "I");
    EXPECT_EQ(restrained_freedoms(), (std::vector<Freedom>{{2, 1}, {3, 1}, {3, 2}}));
    EXPECT_FALSE(support_error);
}

TEST(BeamSupports, UnstableBeamWarnsInNorwegianAndClearsResultPictures)
{
    // The language code selects the Norwegian text and title of the same warning.
    language_code = "Nor";
    make_beam(1, "R");
    Recorded_form& main = Recorded_window(main_window_name);
    // A line drawn in each result picture beforehand lets the test see that a refused support
    // empties both pictures.
    main.recorded_picture("Picresult").line(0, 0, 1, 1, 0);
    main.recorded_picture("Picdisp").line(0, 0, 1, 1, 0);

    int16_t free_start = 0;
    Set_start_support(free_start);

    ASSERT_EQ(Recorded_message_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_message_log().shown[0].text, "Det er beskrevet for lite nullforskyvninger, bjelken er ustabil");
    EXPECT_EQ(Recorded_message_log().shown[0].title, "Oppleggsbetingelser");
    EXPECT_TRUE(support_error);
    EXPECT_TRUE(main.recorded_picture("Picresult").items.empty());
    EXPECT_TRUE(main.recorded_picture("Picdisp").items.empty());
}

// A stable choice after a refused one must reset the flag that the refusal set.
TEST(BeamSupports, StableChoiceClearsThePendingSupportError)
{
    make_beam(1, "R");
    int16_t free_start = 0;
    Set_start_support(free_start);
    ASSERT_TRUE(support_error);
    int16_t simple_start = 1;
    Set_start_support(simple_start);
    EXPECT_FALSE(support_error);
}

// Both indices lie outside the three-entry list, so the fixed start is kept. The restraints match
// it: the fixed start gives two, interior node 2 one and the simple end one, for 4.
TEST(BeamSupports, ListIndexOutsideTheListKeepsTheCode)
{
    for (int16_t index : {int16_t{-1}, int16_t{3}}) {
        make_beam(2, "R");
        start_support_code = "I";
        node_support_code[1] = "I";
        Set_start_support(index);
        EXPECT_EQ(start_support_code, "I") << index;
        EXPECT_EQ(node_support_code[1], "I") << index;
        EXPECT_EQ(n_restrained_dofs, 4) << index;  // (1,1) (1,2) (2,1) (3,1)
    }
}

TEST(BeamSupports, HandlerRedrawsTheSketchInItsUserScale)
{
    make_beam(3, "R");
    int16_t simple = 1;
    Set_start_support(simple);

    Recorded_picture& sketch = Recorded_window(main_window_name).recorded_picture("Picfelt");
    // The handler clears the sketch exactly once before redrawing it.
    EXPECT_EQ(sketch.clear_count, 1);
    // Left 0, top 100, right 100, bottom 0: width 100 and height -100.
    EXPECT_EQ(sketch.scale_left(), 0.0f);
    EXPECT_EQ(sketch.scale_top(), 100.0f);
    EXPECT_EQ(sketch.scale_width(), 100.0f);
    EXPECT_EQ(sketch.scale_height(), -100.0f);
    // Margin 10 leaves 80 for five span widths, set for the three spans only; the base line 90 keeps its
    // value, the beam is drawn 5 below it: three span lines from x 10, 16 wide, at y 85.
    EXPECT_EQ(sketch_margin, 10.0f);
    EXPECT_EQ(sketch_base_y, 90.0f);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(sketch_span_width[s], 16.0f) << s;
    // Span widths past the span count stay zero up to max_spans.
    for (int s = 4; s <= max_spans; ++s)
        EXPECT_EQ(sketch_span_width[s], 0.0f) << s;
    // Only lines lying wholly at y 85 are the beam lines. Span s runs from 10 + 16(s - 1) to 26 +
    // 16(s - 1), so the third span runs from 42 to 58.
    int beam_lines = 0;
    for (const auto& item : sketch.items)
        if (item.kind == "line" && item.coords[1] == 85.0 && item.coords[3] == 85.0) {
            EXPECT_EQ(item.coords[0], 10.0 + 16 * beam_lines);
            EXPECT_EQ(item.coords[2], 26.0 + 16 * beam_lines);
            ++beam_lines;
        }
    EXPECT_EQ(beam_lines, 3);
}

// Member i joins node i to node i + 1, so four spans use nodes 1 to 5.
TEST(BeamSupports, MemberNodesJoinNeighbouringNodes)
{
    span_count = 4;
    Build_member_nodes();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(member_node_start[i], i);
        EXPECT_EQ(member_node_end[i], i + 1);
    }
}
