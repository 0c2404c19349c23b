// The control tables of the three load dialogs: 130 controls each, named as the load procedures name them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "input/load_dialog_controls.h"
#include "platform/form.h"

namespace {
// One row per dialog: its window name, which only labels failures, its table, the suffix that
// turns a field name into that dialog's own, its button names and the width its Lblq2_t heading
// must have.
struct Dialog_table {
    const char* window;
    const Control_table& (*table)();
    const char* suffix;  // of the field arrays
    const char* ok;
    const char* clear;
    double q2_heading_width;
};

// Q1 and Q2 share button names and differ only by suffix and window; G's heading is wider, 855
// against 735.
const Dialog_table dialogs[] = {
    {"frm_B_egenlast", G_load_dialog_controls, "E", "Cmdok_e", "cmd_e_last_clear", 855},
    {"frm_B_nyttelast", Q1_load_dialog_controls, "N", "Cmdok_n", "cmd_n_last_clear", 735},
    {"frm_B_nyttelast_2", Q2_load_dialog_controls, "N_2", "Cmdok_n", "cmd_n_last_clear", 735},
};
}

TEST(LoadDialogControls, HundredAndEightFieldsThirteenHeadingsFourFramesThreeSketchesTwoButtons)
{
    for (const Dialog_table& d : dialogs) {
        const Control_table& table = d.table();
        // A kind absent from the table reads as 0 from the map, so it fails its count below
        // instead of being skipped.
        std::map<Control_kind, int> kinds;
        for (const Control_entry& c : table)
            ++kinds[c.kind];
        // 108 + 13 + 4 + 3 + 2 = 130, so the five counts account for every entry.
        EXPECT_EQ(table.size(), 130u) << d.window;
        EXPECT_EQ(kinds[Control_kind::text], 108) << d.window;
        EXPECT_EQ(kinds[Control_kind::label], 13) << d.window;
        EXPECT_EQ(kinds[Control_kind::frame], 4) << d.window;
        EXPECT_EQ(kinds[Control_kind::picture], 3) << d.window;
        EXPECT_EQ(kinds[Control_kind::button], 2) << d.window;

        // For Q2, "TxtQ" + "N_2" + "_j_4" gives "TxtQN_2_j_4".
        const std::string e = d.suffix;
        // The last element of an array of each grid, in its frame at its column's fixed left and width.
        const struct {
            std::string name;
            const char* frame;
            double left, width;
        } fields[] = {{"TxtQ" + e + "_j_4", "Fra_jevn", 960, 1935},
                      {"TxtQ2" + e + "_t_9", "Fra_trap", 1560, 735},
                      {"Txtfelt" + e + "_m_5", "Fra_mom", 240, 855},
                      {"Txtc" + e + "_9", "Fra_punkt", 1920, 975}};
        for (const auto& f : fields) {
            const Control_entry* entry = Find_control(table, f.name);
            // ASSERT leaves the whole test, including the loop over dialogs, so a missing entry is
            // never dereferenced.
            ASSERT_NE(entry, nullptr) << f.name;
            EXPECT_EQ(entry->container, f.frame) << f.name;
            EXPECT_EQ(entry->left, f.left) << f.name;
            EXPECT_EQ(entry->width, f.width) << f.name;
        }
        // The uniform grid has rows 0 to 4, so a span field with index 5 must not exist.
        EXPECT_EQ(Find_control(table, Control_name("Txtfelt" + e + "_j", 5)), nullptr) << "five uniform rows";
        const Control_entry* heading = Find_control(table, "Lblq2_t");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->width, d.q2_heading_width) << d.window;
        EXPECT_TRUE(heading->flags & bordered);
        // The button must be found before its caption is read through the pointer.
        ASSERT_NE(Find_control(table, d.ok), nullptr) << d.window;
        EXPECT_EQ(Find_control(table, d.ok)->caption, "OK");
        EXPECT_NE(Find_control(table, d.clear), nullptr) << d.window;
    }
}
