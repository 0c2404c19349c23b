// The section-data blocks of the sections with unequal flanges on the recorded page, at the report's
// positions (x = 70, y = 254, pitch 3.5): the hat-shaped boxes (types 24 and 25) with their flange-loading
// note, the box with unequal flanges (27) and the singly symmetric I (22); their group 3 by compressed
// flange, in both languages, on a comma system and under a comma locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "analysis/recalculation.h"
#include "model/model.h"
#include "report/profile_chapter.h"
#include "report/recorded_page_items.h"
#include "report/section_data_examples.h"
#include "report/section_data_page.h"
#include "support/comma_locale.h"
#include "support/default_project.h"

namespace {
// Every position match in the helpers below allows this distance on each axis, so a text recorded
// at 249.98 still counts as the line at 250.5 only if the gap is within block_tolerance.
constexpr double tolerance = block_tolerance;
// Group 3's left column and value edge, the same for the hat-shaped boxes, the box and the singly symmetric
// I (x + 79, x + 107): its longest heading and its units end within the frame at 185.
constexpr double box_cases_x = 149, box_cases_edge = 177;
// Holds the same numbers as the box constants: the singly symmetric I's third group starts at x +
// 79 = 149 and its values end at x + 107 = 177, like the boxes'.
constexpr double mono_cases_x = 149, mono_cases_edge = 177;
// The flange-loading note's first line: at x + 40, 10.5 pitches below y, under group 3's lowest line
// (y - 9p = 222.5); it wraps within the frame.
constexpr double note_x = 110, note_y = 217.25, frame_right = 185;

// The helpers read only the "text" items recorded on page, so each check sees what the most recent
// print_block left there, and a reprint replaces what the earlier one recorded.
class SectionDataFlangeCases : public SectionDataPage {
protected:
    // The flange-loading note: its lines at x + 40 from its first line down, joined by a blank; empty when
    // there is none. Each line ends within the frame.
    std::string note() const
    {
        // Every text at x 110 on or below the note's first line counts as a note line, in the
        // order recorded; group 3's lowest line at 222.5 lies above note_y + tolerance and is
        // never picked up.
        std::string joined;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[0] - note_x) < tolerance && item.coords[1] <= note_y + tolerance) {
                // pixels[2] is the item's width in pixels; dividing by pixels_per_millimetre gives
                // millimetres, so a line passes only if it is at most 185 - 110 = 75 mm wide.
                EXPECT_LE(note_x + item.pixels[2] / page.pixels_per_millimetre(), frame_right) << item.text;
                // Joins with a single blank and puts nothing before the first line, so one line
                // comes back unchanged and no note gives "".
                joined += (joined.empty() ? "" : " ") + item.text;
            }
        return joined;
    }
    // The texts that start at x, "text@y" in the order printed.
    std::vector<std::string> column_at(double x) const
    {
        // Y is rounded to one decimal by One_decimal, so the expected vectors can write 250.5 or
        // 247.0 exactly.
        std::vector<std::string> texts;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[0] - x) < tolerance)
                texts.push_back(item.text + "@" + One_decimal(item.coords[1]));
        return texts;
    }
    // The line at y, "text@x" in the order printed.
    std::vector<std::string> line_at(double y) const
    {
        // Same as column_at with the axes swapped: filters on y and tags each text with its x,
        // which shows where a value starts within a line.
        std::vector<std::string> texts;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[1] - y) < tolerance)
                texts.push_back(item.text + "@" + One_decimal(item.coords[0]));
        return texts;
    }
    // Returns the last count entries, or all of them when there are fewer; with 12 texts and count
    // 4 it keeps the final four. The min stops the iterator from going before begin.
    static std::vector<std::string> last_of(const std::vector<std::string>& texts, std::size_t count)
    {
        return std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(std::min(count, texts.size())),
                                        texts.end());
    }
};

// Round values of a hat-shaped box, class 1 in both cases.
void Use_hat_box_values(int16_t type)
{
    // Each family reads its widths from its own fields, so each field gets a different value
    // (300/430, 310/440, 320/450); the printed width then shows which pair the block read.
    section_type = type;
    hsq_b1 = 300;
    hsq_b2 = 430;
    hsq2_b1 = 310;
    hsq2_b2 = 440;
    sec_b1 = 320;
    sec_b2 = 450;
    sec_h = 285;
    sec_c = 5;
    sec_tw = 6;
    sec_tf1 = 25;
    sec_tf2 = 15;
    sec_z_elastic = 141.25f;
    sec_z_plastic = 90.04f;
    sec_mass = 137.4f;
    sec_surface = 1.9806f;
    sec_area = 17500;
    sec_iy = 2.3456e8f;
    sec_wel_top = 1.6e6f;
    sec_wel_bot = 1.66e6f;
    sec_wpl_y = 2.0004e6f;
    // Both cases are class 1, so no effective-modulus line appears in group 3 unless a test raises
    // a class above 3.
    sec_class_topc = 1;
    sec_class_botc = 1;
    // These values are set to check rounding to one decimal: 710.14 prints 710.1, 689.96 prints
    // 690.0 and 700.06 prints 700.1.
    sec_my_rd_topc = 710.14f;
    sec_my_rd_botc = 689.96f;
    sec_vz_rd_shown = 700.06f;
    // Option 1 prints no note (see the "flange loading not considered" row), so tests that want
    // the note set option 0 and a non-zero line load.
    hsq_flange_load_option = 1;
}

// Round values of the singly symmetric I 600x200/400x12.5x20/25, class 1 in both cases.
void Use_mono_i_values()
{
    // The shared example sets the dimensions and properties; the centroid, shear centre, classes
    // and resistances are chosen here for the rounding these tests check.
    Use_singly_symmetric_i_example();
    sec_z_elastic = 212.34f;        // prints 212.3
    sec_z_shear_centre = -151.25f;  // half away from zero: -151.3
    sec_class_topc = 1;
    sec_class_botc = 1;
    sec_my_rd_topc = 1810.5f;
    sec_my_rd_botc = 1810.5f;
    sec_vz_rd_shown = 1400;
}
}

TEST_F(SectionDataFlangeCases, HatShapedBoxDimensionsAndProperties)
{
    // Group 2's heading starts at x + 40 = 110. Both headings are bold and not underlined, unlike
    // the underlined group 3 headings further down.
    Use_hat_box_values(section_hat_box_equal);
    print_block();

    for (const auto& [heading, x] : {std::pair{"Dimensions:", 70.0}, std::pair{"Weight and Section property:", 110.0}}) {
        expect_at(heading, x, 254);
        EXPECT_TRUE(Text_item(page, heading)->font.bold) << heading;
        EXPECT_FALSE(Text_item(page, heading)->font.underline) << heading;
    }
    // Group 1 without a gap, "=" for the plates, " = " for the widths and the axes, at x + 8.
    EXPECT_EQ(column_at(70), (std::vector<std::string>{"Dimensions:@254.0", "h@250.5", "b1@247.0", "b2@243.5",
                                                       "c@240.0", "tw@236.5", "tf1@233.0", "tf2@229.5",
                                                       "ez-el@226.0", "ez-pl@222.5"}));
    // In column 78 "=" has no blanks on the plate lines (c, tw, tf1, tf2) and " = " has blanks on
    // the widths and the axis distances.
    EXPECT_EQ(column_at(78), (std::vector<std::string>{"=@250.5", " = @247.0", " = @243.5", "=@240.0", "=@236.5",
                                                       "=@233.0", "=@229.5", " = @226.0", " = @222.5"}));
    expect_end("285", 90, 250.5, " mm");
    expect_end("300", 90, 247, " mm");  // hsq_b1 of the box with equal flanges
    expect_end("430", 90, 243.5, " mm");
    expect_end("5.0", 90, 240, " mm");
    expect_end("6.0", 90, 236.5, " mm");
    expect_end("25.0", 90, 233, " mm");
    expect_end("15.0", 90, 229.5, " mm");
    expect_end("141.3", 90, 226, " mm");  // 141.25 half away from zero
    expect_end("90.0", 90, 222.5, " mm");

    // Group 2: weight first, no Ix, Iz or Iw; "Wpl,y" with " = " one unit right, at x + 51.
    EXPECT_EQ(column_at(110), (std::vector<std::string>{"Weight and Section property:@254.0", "g@250.5", "S@247.0",
                                                        "A@243.5", "Iy@240.0", "Wel,yt@236.5", "Wel,yb@233.0",
                                                        "Wpl,y@229.5"}));
    // Six bare "=" at x + 50, one for each line from g to Wel,yb; Wpl,y's wider label pushes its "
    // = " one unit right, to 121.
    EXPECT_EQ(column_at(120).size(), 6u);
    EXPECT_EQ(column_at(121), (std::vector<std::string>{" = @229.5"}));
    expect_end("137.4", 140, 250.5, " kg/m");
    expect_end("1.981", 140, 247, " m2/m");
    expect_end("17500", 140, 243.5, " mm2");
    expect_end("2.346E+8", 140, 240, " mm4");
    expect_end("1.600E+6", 140, 236.5, " mm3");
    expect_end("1.660E+6", 140, 233, " mm3");
    expect_end("2.000E+6", 140, 229.5, " mm3");

    // After the block the page font is neither bold nor underlined, so a block printed after this
    // one does not take on a heading style.
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().underline);
}

TEST_F(SectionDataFlangeCases, FlangeWidthsOfEachFamily)
{
    // One row per family: the widths it should print and the c that family prints, which has one
    // decimal on the hat-shaped boxes and none on the box.
    struct Row {
        int16_t type;
        const char* b1;
        const char* b2;
        const char* c;
    };
    // The hat-shaped boxes print their dialog's widths, the box the section's; c of the box is whole.
    for (const Row& row : {Row{section_hat_box_equal, "300", "430", "5.0"}, Row{section_hat_box_unequal, "310", "440", "5.0"},
                           Row{section_box_unequal, "320", "450", "5"}}) {
        Use_hat_box_values(row.type);
        print_block();
        expect_end(row.b1, 90, 247, " mm");
        expect_end(row.b2, 90, 243.5, " mm");
        expect_end(row.c, 90, 240, " mm");
    }
}

TEST_F(SectionDataFlangeCases, BoxWithUnequalFlangesUsesSpacedEqualsAndUnderlinesItsPropertiesHeading)
{
    Use_hat_box_values(section_box_unequal);
    print_block();
    // The box with unequal flanges uses the spaced " = " on every line of group 1, plates
    // included, where the hat-shaped box uses a bare "=" for the plates.
    EXPECT_EQ(column_at(78), (std::vector<std::string>{" = @250.5", " = @247.0", " = @243.5", " = @240.0",
                                                       " = @236.5", " = @233.0", " = @229.5", " = @226.0",
                                                       " = @222.5"}));
    // Group 2: " = " at x + 50 on every line, Wpl,y included.
    EXPECT_EQ(column_at(120), (std::vector<std::string>{" = @250.5", " = @247.0", " = @243.5", " = @240.0",
                                                        " = @236.5", " = @233.0", " = @229.5"}));
    // Nothing at 121: the box keeps Wpl,y's sign in column 120 with the rest of group 2.
    EXPECT_TRUE(column_at(121).empty());
    const Page_item* heading = Text_item(page, "Weight and Section property:");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(heading->font.bold);
    expect_at("Topflange in compression:", box_cases_x, 254);
    // No flange-loading note, whatever the load.
    hsq_flange_load_option = 0;
    hsq_load_share_pct = 50;
    hsq_line_load = 20;
    print_block();
    EXPECT_TRUE(note().empty());
}

// Group 3 of the hat-shaped boxes and the box: the same running list, a class-4 case adding its
// effective-modulus line.
TEST_F(SectionDataFlangeCases, GroupThreeLinePositionsOfTheBoxes)
{
    struct Row {
        const char* what;
        float top_class, bottom_class;
        double shear_y;
    };
    // shear_y is where Vc,z,Rd lands: eight lines from 254 down put it at 254 - 7 x 3.5 = 229.5,
    // and each class-4 case adds one line, giving 226, then 222.5.
    const Row rows[] = {
        {"both 3 or less", 3, 2, 229.5},
        {"top 4, bottom 3", 4, 3, 226},
        {"top 3, bottom 4", 3, 4, 226},
        {"both 4", 4, 4, 222.5},
    };
    // Each family is checked with each class pair, 12 combinations in all; the message names both.
    for (int16_t type : {section_hat_box_equal, section_hat_box_unequal, section_box_unequal})
        for (const Row& row : rows) {
            const std::string what = std::string(row.what) + ", type " + std::to_string(type);
            Use_hat_box_values(type);
            sec_class_topc = row.top_class;
            sec_class_botc = row.bottom_class;
            print_block();
            std::vector<std::string> expected;
            double y = 254;
            // Each label is one pitch below the previous one, so the expected list is built in the
            // same running order the block uses.
            auto add = [&](const std::string& text) {
                expected.push_back(text + "@" + One_decimal(y));
                y -= 3.5;
            };
            // The box with unequal flanges writes "Topflange" as one word; the hat-shaped boxes
            // write "Top flange".
            add(type == section_box_unequal ? "Topflange in compression:" : "Top flange in compression:");
            add("Cross Section Class:");
            // Only a class above 3 adds the effective-modulus line, so class 3 and class 4 on one
            // side move every later line by one pitch.
            if (row.top_class > 3)
                add(type == section_box_unequal ? "Wyeffyb" : "Weff,yb");
            add("My,Rd");
            add("Bottom flange in compression:");
            add("Cross Section Class:");
            if (row.bottom_class > 3)
                add(type == section_box_unequal ? "Wyeffyb" : "Weff,yb");
            add("My,Rd");
            add("Shear capacity:");
            add("Vc,z,Rd");
            EXPECT_EQ(column_at(box_cases_x), expected) << what;
            EXPECT_EQ(column_at(box_cases_x).back(), "Vc,z,Rd@" + One_decimal(row.shear_y)) << what;
            // The capacities end at the value edge, with " = " at x + 93.
            EXPECT_EQ(last_of(line_at(row.shear_y), 4),
                      (std::vector<std::string>{"Vc,z,Rd@149.0", " = @163.0", "700.1@" + One_decimal(177 - 5 * char_mm),
                                                " kN@177.0"}))
                << what;
        }
}

TEST_F(SectionDataFlangeCases, GroupThreeTextsAndStyles)
{
    Use_hat_box_values(section_hat_box_unequal);
    // Only the top case is class 4 and topc_1 (1.2e6) is smaller than topc_2 (1.5e6), so the extra
    // line names the top fibre, "yt", and shows 1.200E+6.
    sec_class_topc = 4;
    sec_class_botc = 2;
    sec_weff_topc_1 = 1.2e6f;
    sec_weff_topc_2 = 1.5e6f;
    print_block();
    // The class prints without a unit and ends at the value edge, at 250.5, the line under the
    // heading.
    expect_end("4", box_cases_edge, 250.5);
    // The effective-modulus line at y - 2p, its " = " at x + 91.
    EXPECT_EQ(line_at(247), (std::vector<std::string>{"b1@70.0", " = @78.0", "310@" + One_decimal(90 - 3 * char_mm),
                                                      " mm@90.0", "S@110.0", "=@120.0",
                                                      "1.981@" + One_decimal(140 - 5 * char_mm), " m2/m@140.0",
                                                      "Weff,yt@149.0", " = @161.0",
                                                      "1.200E+6@" + One_decimal(177 - 8 * char_mm), " mm3@177.0"}));
    // The top My,Rd moves down to 243.5 because of the effective-modulus line; the bottom case
    // follows at 240 (heading), 236.5 (class) and 233 (My,Rd).
    expect_end("710.1", box_cases_edge, 243.5, " kNm");
    expect_end("2", box_cases_edge, 236.5);
    expect_end("690.0", box_cases_edge, 233, " kNm");
    for (const char* heading : {"Top flange in compression:", "Bottom flange in compression:", "Shear capacity:"}) {
        const Page_item* item = Text_item(page, heading);
        ASSERT_NE(item, nullptr) << heading;
        EXPECT_TRUE(item->font.underline) << heading;
        EXPECT_FALSE(item->font.bold) << heading;
    }
    // Only the case headings are underlined; the class label and the modulus label stay plain.
    for (const Page_item& item : Items_of_kind(page, "text")) {
        if (item.text == "Cross Section Class:" || item.text == "Weff,yt") {
            EXPECT_FALSE(item.font.underline || item.font.bold) << item.text;
        }
    }
}

// The smaller of the two fibres' moduli, the bottom fibre's on a tie (moduli of 0 included).
TEST_F(SectionDataFlangeCases, EffectiveModulusLineTakesTheSmallerFibre)
{
    struct Row {
        const char* what;
        bool top_case;
        // Sets only the case named by top_case; the other case stays at class 1 and prints no
        // modulus line.
        float modulus_1, modulus_2;  // sec_weff_topc_1 / _2 or sec_weff_botc_1 / _2
        const char* fibre;           // "yt" or "yb"
        const char* value;
    };
    // The fibre with the smaller modulus is named; on a tie "yb" wins, and 0 against 0 is a tie
    // that prints 0.000E+0.
    const Row rows[] = {
        {"top case, top fibre smaller", true, 1.2e6f, 1.5e6f, "yt", "1.200E+6"},
        {"top case, equal", true, 1.5e6f, 1.5e6f, "yb", "1.500E+6"},
        {"top case, bottom fibre smaller", true, 1.5e6f, 1.2e6f, "yb", "1.200E+6"},
        {"top case, both 0", true, 0, 0, "yb", "0.000E+0"},
        {"bottom case, top fibre smaller", false, 1.5e6f, 1.2e6f, "yt", "1.200E+6"},
        {"bottom case, equal", false, 1.3e6f, 1.3e6f, "yb", "1.300E+6"},
        {"bottom case, bottom fibre smaller", false, 1.1e6f, 1.4e6f, "yb", "1.100E+6"},
    };
    // Each row runs on three families; the hat-shaped box with equal flanges uses "Weff," labels,
    // the other two "Wyeff".
    for (int16_t type : {section_hat_box_equal, section_box_unequal, section_mono_i})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + ", type " + std::to_string(type));
            if (type == section_mono_i)
                Use_mono_i_values();
            else
                Use_hat_box_values(type);
            (row.top_case ? sec_class_topc : sec_class_botc) = 4;
            (row.top_case ? sec_weff_topc_1 : sec_weff_botc_1) = row.modulus_1;
            (row.top_case ? sec_weff_topc_2 : sec_weff_botc_2) = row.modulus_2;
            print_block();
            const bool box_labels = type != section_hat_box_equal;
            const std::string label = std::string(box_labels ? "Wyeff" : "Weff,") + row.fibre;
            const double cases_x = type == section_mono_i ? mono_cases_x : box_cases_x;
            const double edge = type == section_mono_i ? mono_cases_edge : box_cases_edge;
            // Top case: the line after the top class, 254 - 2 x 3.5 = 247; bottom case: after the
            // top case's three lines and the bottom heading and class, 236.5.
            const double y = row.top_case ? 247 : 236.5;
            expect_at(label, cases_x, y);
            expect_end(row.value, edge, y, " mm3");
            // Nine texts in group 3's column: the eight lines every case prints plus the single
            // effective-modulus line.
            EXPECT_EQ(column_at(cases_x).size(), 9u);
        }
}

TEST_F(SectionDataFlangeCases, ClassesOutsideOneToFourPrintAsStored)
{
    Use_hat_box_values(section_hat_box_equal);
    // Class values outside 1 to 4 are printed as they are; 0 is not above 3, so the top case
    // prints no modulus line.
    sec_class_topc = 0;
    sec_class_botc = 7;
    print_block();
    expect_end("0", box_cases_edge, 250.5);
    // Above 3, so its effective-modulus line is printed.
    expect_end("7", box_cases_edge, 240);
    expect_at("Weff,yb", box_cases_x, 236.5);
}

TEST_F(SectionDataFlangeCases, FlangeLoadingNote)
{
    struct Row {
        const char* what;
        int16_t type;
        const char* language;
        int16_t option;
        float line_load;
        const char* note;  // empty: no note
    };
    // The load on the flange is hsq_load_share_pct of hsq_line_load for equal flanges (50 % of 20
    // = 10.0) and the whole line load for unequal ones (20.0); a sign carries through, and zero
    // load, option 1, a language other than Eng or Nor, and the box print no note.
    const Row rows[] = {
        {"equal flanges, half the load", section_hat_box_equal, "Eng", 0, 20,
         "Note: My,Rd takes into account flange loading of 10.0 kN/m flange (incl. loadf)"},
        {"unequal flanges, the whole load", section_hat_box_unequal, "Eng", 0, 20,
         "Note: My,Rd takes into account flange loading of 20.0 kN/m flange (incl. loadf)"},
        {"a negative load", section_hat_box_equal, "Eng", 0, -20,
         "Note: My,Rd takes into account flange loading of -10.0 kN/m flange (incl. loadf)"},
        {"flange loading not considered", section_hat_box_equal, "Eng", 1, 20, ""},
        {"no load", section_hat_box_equal, "Eng", 0, 0, ""},
        {"Norwegian", section_hat_box_equal, "Nor", 0, 20,
         "Nb: My,Rd tar hensyn til følgende flenslast  10.0 kN/m flens (inkl. lastf)"},
        {"another language", section_hat_box_equal, "Deu", 0, 20, ""},
        {"the box with unequal flanges", section_box_unequal, "Eng", 0, 20, ""},
    };
    for (const Row& row : rows) {
        Use_hat_box_values(row.type);
        sec_class_topc = sec_class_botc = 4;
        language_code = row.language;
        hsq_flange_load_option = row.option;
        hsq_load_share_pct = 50;
        hsq_line_load = row.line_load;
        print_block();
        EXPECT_EQ(note(), row.note) << row.what;
        // Rows without a note skip the layout checks, since there is no line at note_y to look at.
        if (std::string(row.note).empty())
            continue;
        // Two lines: the first at (110, 217.25), the second under it.
        const std::vector<std::string> first = line_at(note_y);
        // The note's first line is a single text item at exactly x = 110, so the last six
        // characters of its tag read "@110.0".
        ASSERT_EQ(first.size(), 1u) << row.what;
        EXPECT_EQ(first.front().substr(first.front().size() - 6), "@110.0") << row.what;
        // Counts the same items that note() joins, and checks that each one is plain text, not
        // heading-styled.
        int lines = 0;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[0] - note_x) < tolerance && item.coords[1] <= note_y + tolerance) {
                ++lines;
                EXPECT_FALSE(item.font.bold || item.font.underline) << row.what;
            }
        EXPECT_EQ(lines, 2) << row.what;
    }
}

TEST_F(SectionDataFlangeCases, FlangeLoadOfEqualFlangesIsTheirShare)
{
    // 33 % of 7.45 kN/m = 2.4585 kN/m.
    Use_hat_box_values(section_hat_box_equal);
    // 33 % of 7.45 = 2.4585 kN/m, printed with one decimal as 2.5.
    hsq_flange_load_option = 0;
    hsq_load_share_pct = 33;
    hsq_line_load = 7.45f;
    print_block();
    EXPECT_EQ(note(), "Note: My,Rd takes into account flange loading of 2.5 kN/m flange (incl. loadf)");
}

TEST_F(SectionDataFlangeCases, LanguageRulesOfTheBoxes)
{
    struct Row {
        int16_t type;
        const char* language;
        std::vector<std::string> headings;  // in the order printed
    };
    // Headings are the bold or underlined texts in printed order. Norwegian translates all but
    // "Shear capacity:" on the hat-shaped box, but only "Dimensjoner:" on the box; Deu drops every
    // heading the block has no words for.
    const Row rows[] = {
        {section_hat_box_equal, "Nor",
         {"Dimensjoner:", "Vekt og Tverrsnittsdata:", "Topflens i trykk:", "Bunnflens i trykk:", "Shear capacity:"}},
        {section_hat_box_equal, "Deu", {"Shear capacity:"}},
        {section_box_unequal, "Nor",
         {"Dimensjoner:", "Weight and Section property:", "Topflange in compression:", "Bottom flange in compression:",
          "Shear capacity:"}},
        {section_box_unequal, "Deu",
         {"Weight and Section property:", "Topflange in compression:", "Bottom flange in compression:",
          "Shear capacity:"}},
    };
    for (const Row& row : rows) {
        const std::string what = std::string(row.language) + ", type " + std::to_string(row.type);
        SCOPED_TRACE(what);
        Use_hat_box_values(row.type);
        language_code = row.language;
        print_block();
        std::vector<std::string> headings;
        // Any bold or underlined text counts as a heading here, so a styled label elsewhere in the
        // block would also show up in the list.
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (item.font.bold || item.font.underline)
                headings.push_back(item.text);
        EXPECT_EQ(headings, row.headings) << what;
        // The class label stays English, and a heading left out keeps its line.
        EXPECT_EQ(line_at(250.5).at(line_at(250.5).size() - 2), "Cross Section Class:@149.0") << what;
        // Vc,z,Rd stays at 229.5 when headings are left out, which shows that each missing heading
        // still takes up its line.
        expect_at("Vc,z,Rd", box_cases_x, 229.5);
        expect_end("285", 90, 250.5, " mm");
    }
}

TEST_F(SectionDataFlangeCases, HatShapedBoxAfterAPass)
{
    // A hat-shaped box with unequal flanges as typed in its dialog, 285 x 300 / 430, c 5, tw 6, tf 25 / 15,
    // under G 40 kN/m on both 5 m spans: the factored line load is 1.35 x 40 = 54 kN/m (6.10a, "Euc"),
    // all of it on the bottom flange.
    Start_hat_box_project("40");
    // Recalculation must succeed before printing, because the note's 54.0 comes from the computed
    // load; results_current confirms the pass ended with current results.
    Recalculate_all();
    ASSERT_TRUE(results_current);
    print_block();
    EXPECT_EQ(note(), "Note: My,Rd takes into account flange loading of 54.0 kN/m flange (incl. loadf)");
    expect_end("285", 90, 250.5, " mm");
    expect_end("300", 90, 247, " mm");
    expect_end("430", 90, 243.5, " mm");
    expect_end("5.0", 90, 240, " mm");
    expect_end("25.0", 90, 233, " mm");
    // Both webs 2 x 6 wide and 285 - 25 - 15 = 245 high between the flanges:
    // A = 300 x 25 + 12 x 245 + 430 x 15 = 7500 + 2940 + 6450 = 16890 mm2;
    // ez-el = (7500 x 272.5 + 2940 x 137.5 + 6450 x 7.5) / 16890 = 147.80 mm above the bottom face;
    // S = 2 (c + b2 + h) / 1000 = 2 x 720 / 1000 = 1.440 m2/m.
    expect_end("16890", 140, 243.5, " mm2");
    // 147.80 prints 147.8 with one decimal; the surface area prints three decimals, 1.440.
    expect_end("147.8", 90, 226, " mm");
    expect_end("1.440", 140, 247, " m2/m");
}

TEST_F(SectionDataFlangeCases, SinglySymmetricIDimensionsAndProperties)
{
    Use_mono_i_values();
    print_block();
    // On the singly symmetric I, weight is in group 1 under "Dimensions and weight:" and the
    // properties heading starts at x + 36 = 106, not 110.
    expect_at("Dimensions and weight:", 70, 254);
    expect_at("Section property:", 106, 254);
    EXPECT_EQ(column_at(70), (std::vector<std::string>{"Dimensions and weight:@254.0", "h@250.5", "b1@247.0",
                                                       "b2@243.5", "tw@240.0", "tf1@236.5", "tf2@233.0", "ez@229.5",
                                                       "ez-pl@226.0", "zs@222.5", "g@219.0", "S@215.5"}));
    // Eleven signs in column 78, one for each line from h at 250.5 to S at 215.5.
    EXPECT_EQ(column_at(78).size(), 11u);
    expect_end("600", 90, 250.5, " mm");
    expect_end("200", 90, 247, " mm");
    expect_end("400", 90, 243.5, " mm");
    expect_end("12.5", 90, 240, " mm");
    expect_end("212.3", 90, 229.5, " mm");
    expect_end("95.6", 90, 226, " mm");
    expect_end("-151.3", 90, 222.5, " mm ");  // the unit text ends with a blank
    expect_end("166.1", 90, 219, " kg/m");
    expect_end("2.400", 90, 215.5, " m2/m");

    EXPECT_EQ(column_at(106), (std::vector<std::string>{"Section property:@254.0", "A@250.5", "Ix@247.0", "Iy@243.5",
                                                        "Iz@240.0", "Iw@236.5", "Wel,yt@233.0", "Wel,yb@229.5",
                                                        "Wpl,y@226.0"}));
    // Seven signs at x + 46 for A through Wel,yb; Wpl,y's sign is one unit right, at 117.
    EXPECT_EQ(column_at(116).size(), 7u);
    EXPECT_EQ(column_at(117), (std::vector<std::string>{" = @226.0"}));
    expect_end("21163", 136, 250.5, " mm2");
    expect_end("2.700E+6", 136, 247, " mm4");
    expect_end("4.100E+12", 136, 236.5, " mm6");
    expect_end("5.100E+6", 136, 226, " mm3");
    for (const char* heading : {"Dimensions and weight:", "Section property:"})
        EXPECT_TRUE(Text_item(page, heading)->font.bold) << heading;
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().underline);
}

TEST_F(SectionDataFlangeCases, SinglySymmetricIGroupThree)
{
    struct Row {
        const char* what;
        float top_class, bottom_class;
        double second_moment_y, shear_y;
    };
    // second_moment_y is the bottom My,Rd line: 236.5 with no class-4 case, one pitch lower per
    // case above class 3; shear_y is two pitches under it.
    const Row rows[] = {
        {"both 3 or less", 1, 3, 236.5, 229.5},
        {"top 4", 4, 2, 233, 226},
        {"bottom 4", 2, 4, 233, 226},
        {"both 4", 4, 4, 229.5, 222.5},
    };
    for (const Row& row : rows) {
        Use_mono_i_values();
        sec_class_topc = row.top_class;
        sec_class_botc = row.bottom_class;
        sec_weff_topc_1 = 3.0e6f;
        sec_weff_topc_2 = 5.9e6f;
        sec_weff_botc_1 = 5.5e6f;
        sec_weff_botc_2 = 3.4e6f;
        // 1750.04 rounds to 1750.0; the top My,Rd keeps 1810.5 from Use_mono_i_values, so the
        // checked value belongs to the bottom case.
        sec_my_rd_botc = 1750.04f;
        print_block();
        // No bold heading: the running list starts at y.
        const std::vector<std::string> cases = column_at(mono_cases_x);
        EXPECT_EQ(cases.front(), "Topflange in compression:@254.0") << row.what;
        // Each bool adds 1 when its case is above class 3, giving 8, 9 or 10 texts in the column.
        EXPECT_EQ(cases.size(), 8u + (row.top_class > 3) + (row.bottom_class > 3)) << row.what;
        EXPECT_EQ(cases.back(), "Vc,z,Rd@" + One_decimal(row.shear_y)) << row.what;
        // The bottom My,Rd line ends with four items (label, sign, value, unit), so its label is
        // fourth from the end.
        EXPECT_EQ(line_at(row.second_moment_y).at(line_at(row.second_moment_y).size() - 4), "My,Rd@149.0")
            << row.what;
        expect_end("1750.0", mono_cases_edge, row.second_moment_y, " kNm");
        expect_end("1400.0", mono_cases_edge, row.shear_y, " kN");
        if (row.top_class > 3) {
            // At y - 2p, " = " at x + 91.
            const std::vector<std::string> line = line_at(247);
            EXPECT_EQ(std::vector<std::string>(line.end() - 4, line.end()),
                      (std::vector<std::string>{"Wyeffyt@149.0", " = @161.0",
                                                "3.000E+6@" + One_decimal(177 - 8 * char_mm), " mm3@177.0"}))
                << row.what;
        }
        // In column 149 exactly the two flange headings and "Shear capacity:" are underlined;
        // every other label there is plain.
        for (const Page_item& item : Items_of_kind(page, "text")) {
            if (std::abs(item.coords[0] - mono_cases_x) < tolerance) {
                EXPECT_EQ(item.font.underline, item.text.find("compression") != std::string::npos ||
                                                   item.text == "Shear capacity:")
                    << item.text;
            }
        }
    }
    // The capacity lines print " = " at x + 93.
    EXPECT_EQ(line_at(222.5).at(line_at(222.5).size() - 3), " = @163.0");
}

TEST_F(SectionDataFlangeCases, SinglySymmetricIInNorwegianChangesOnlyTheTwoHeadings)
{
    Use_mono_i_values();
    print_block();
    // Prints the same section twice and compares item by item, so the language changes only words,
    // never the number of items or their positions.
    const std::vector<Page_item> english = Items_of_kind(page, "text");
    language_code = "Nor";
    print_block();
    const std::vector<Page_item> norwegian = Items_of_kind(page, "text");
    ASSERT_EQ(english.size(), norwegian.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].coords, norwegian[i].coords) << english[i].text;
        if (english[i].text != norwegian[i].text)
            changed.push_back(norwegian[i].text);
    }
    EXPECT_EQ(changed, (std::vector<std::string>{"Dimensjoner og vekt:", "Tverrsnitts data:"}));
}

TEST_F(SectionDataFlangeCases, NumbersOnACommaSystemAndUnderACommaLocale)
{
    Use_hat_box_values(section_hat_box_equal);
    sec_class_topc = 4;
    sec_weff_topc_1 = 1.2e6f;
    sec_weff_topc_2 = 1.5e6f;
    hsq_flange_load_option = 0;
    hsq_load_share_pct = 50;
    hsq_line_load = 20;
    // decimal_comma = 1 puts a comma in the fixed numbers, the mantissas of the E-notation values,
    // the moduli and the note's load.
    decimal_comma = 1;
    print_block();
    expect_end("5,0", 90, 240);
    expect_end("1,981", 140, 247);
    expect_end("2,346E+8", 140, 240);
    expect_end("1,200E+6", box_cases_edge, 247);
    expect_end("710,1", box_cases_edge, 243.5);
    EXPECT_EQ(note(), "Note: My,Rd takes into account flange loading of 10,0 kN/m flange (incl. loadf)");

    // With a Norwegian locale active and decimal_comma off, points are still printed, so the
    // separator follows decimal_comma and not the process locale.
    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    print_block();
    expect_end("5.0", 90, 240);
    expect_end("1.200E+6", box_cases_edge, 247);
    EXPECT_EQ(note(), "Note: My,Rd takes into account flange loading of 10.0 kN/m flange (incl. loadf)");

    // The comma setting also applies to the singly symmetric I's group 1, its plate thickness and
    // its surface area.
    Use_mono_i_values();
    decimal_comma = 1;
    print_block();
    expect_end("12,5", 90, 240);
    expect_end("2,400", 90, 215.5);
}
