// Chapter 2.0 on the recorded page: the designation of every kind of family, the drawing painted into
// (15, 247, 31, 31), and the section-data blocks of the I sections and of the hollow sections and the box,
// on the report's positions (x = 70, y = 254, pitch 3.5), in both languages, on a comma system and under a
// comma locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "dialogs/sections/dimension_entry_drawings.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "model/model.h"
#include "platform/picture_registry.h"
#include "platform/windows.h"
#include "report/chapter_headings.h"
#include "report/profile_chapter.h"
#include "report/recalculated_default_project.h"
#include "report/recorded_page_items.h"
#include "report/report_section_drawings.h"
#include "report/section_data_page.h"
#include "sections/section_dispatcher.h"
#include "support/comma_locale.h"
#include "support/label_clearance.h"
#include "support/section_helpers.h"

namespace {
constexpr double tolerance = block_tolerance;

void Register_section_drawings()
{
    Register_table_pick_drawings();
    Register_dimension_entry_drawings();
    Register_profile_pictures();
    Register_report_section_drawings();
}

class ProfileChapter : public SectionDataPage {
protected:
    void SetUp() override
    {
        SectionDataPage::SetUp();
        Register_section_drawings();
    }

    std::string designation()
    {
        fresh_page();
        Print_profile_designation(page, 31, 254, 8);
        const std::vector<std::string> texts = Texts_on(page);
        return texts.empty() ? std::string() : texts.front();
    }
};

// A hot-finished SHS of class 1 with round values.
void Use_hollow_values(int16_t type, float section_class)
{
    section_type = type;
    sec_h = 120;
    sec_b = 100;
    sec_tw = 5;
    sec_tf = 5;
    sec_r = 7.5f;
    sec_mass = 14.4f;
    sec_surface = 0.383f;
    sec_area = 1840;
    sec_class = section_class;
}
}

TEST_F(ProfileChapter, DesignationOfEveryKindOfFamily)
{
    const int16_t shs = Row_of(profile_table_shs, {100, 5});
    const int16_t rhs = Row_of(profile_table_rhs, {200, 100, 8});
    const int16_t ub = Row_of(profile_table_ub, {457, 191, 82});
    ASSERT_GE(shs, 0);
    ASSERT_GE(rhs, 0);
    ASSERT_GE(ub, 0);
    struct Row {
        const char* what;
        int16_t type;
        const char* expected;
    };
    const Row rows[] = {
        {"HEA at row 5", section_hea, "  HEA200"},
        {"SHS 100x100x5", section_shs_hot, "  RHS 100x100x5 (Hotf.)"},
        {"RHS 200x100x8 turned", section_rhs_hot, "  RHS 200x100x8 (Hotf.)"},
        {"UB 457x191x82", section_british_u, "  UB 457x191x82"},
        {"a family outside the tables", 99, ""},
    };
    row_hea = 5;
    row_shs = shs;
    row_rhs = rhs;
    row_ub = ub;
    rhs_upright = 0;
    british_u_subtype = british_ub;
    for (const Row& row : rows) {
        section_type = row.type;
        EXPECT_EQ(designation(), row.expected) << row.what;
        EXPECT_EQ(Profile_designation(), row.expected) << row.what;
    }
    // The line is printed at (31, 254) and the position goes to the next line.
    section_type = section_hea;
    (void)designation();
    expect_at("  HEA200", 31, 254);
    EXPECT_LT(page.current_y(), 254);
}

TEST_F(ProfileChapter, DesignationOfWeldedAndTypedFamiliesWithTheSystemsDecimalMark)
{
    section_type = section_mono_i;
    mono_i_h = 600;
    mono_i_b1 = 200;
    mono_i_b2 = 400;
    mono_i_tw = 12.5f;
    mono_i_tf1 = 20;
    mono_i_tf2 = 25;
    decimal_comma = 1;
    EXPECT_EQ(designation(), "I 600x200/400x12,5x20/25");
    decimal_comma = 0;
    EXPECT_EQ(designation(), "I 600x200/400x12.5x20/25");

    section_type = section_tube;
    sec_d = 300;
    sec_tw = 10;
    tube_hot_finished = 1;
    language_code = "Nor";
    EXPECT_EQ(designation(), "  Rør 300x10 ((Varmvalsede)");
    tube_hot_finished = 0;
    EXPECT_EQ(designation(), "  Rør 300x10 (Kaldformet)");
    language_code = "Eng";
    EXPECT_EQ(designation(), "  Tube 300x10 (Cold formed)");

    section_type = section_welded_box;
    sec_h = 500;
    sec_b = 300;
    sec_tw = 12;
    sec_tf = 20;
    EXPECT_EQ(designation(), "  Box 500x300x12x20");
    language_code = "Nor";
    EXPECT_EQ(designation(), "  Boks 500x300x12x20");
}

TEST_F(ProfileChapter, BadSelectionsPrintAnEmptyDesignation)
{
    // A row outside the table is never read; a British subtype outside 1 to 3 names nothing.
    section_type = section_hea;
    row_hea = 29;
    EXPECT_EQ(designation(), "");
    row_hea = -1;
    EXPECT_EQ(designation(), "");
    section_type = section_british_u;
    british_u_subtype = 4;
    EXPECT_EQ(designation(), "");
    EXPECT_EQ(Section_picture_name(), "");
}

TEST_F(ProfileChapter, PictureOfEachFamilyCase)
{
    struct Row {
        const char* what;
        int16_t type;
        float b1, b2, box_h, box_b, a;
        int16_t upright, subtype;
        const char* expected;
    };
    const Row rows[] = {
        {"HEA", section_hea, 0, 0, 0, 0, 0, 1, 1, "pic01"},
        {"SHS", section_shs_hot, 0, 0, 0, 0, 0, 1, 1, "pic06"},
        {"RHS as tabled", section_rhs_hot, 0, 0, 0, 0, 0, 1, 1, "pic07"},
        {"RHS turned", section_rhs_hot, 0, 0, 0, 0, 0, 0, 1, "pic07_90"},
        {"CFRHS turned", section_cfrhs, 0, 0, 0, 0, 0, 0, 1, "pic09_90"},
        {"UB", section_british_u, 0, 0, 0, 0, 0, 1, 1, "picub"},
        {"UBP", section_british_u, 0, 0, 0, 0, 0, 1, 3, "picubp"},
        {"British subtype 4", section_british_u, 0, 0, 0, 0, 0, 1, 4, ""},
        {"mono I b1 < b2", section_mono_i, 200, 400, 0, 0, 0, 1, 1, "pic22a"},
        {"mono I b1 = b2", section_mono_i, 300, 300, 0, 0, 0, 1, 1, "pic22"},
        {"box a = 0, h = b", section_welded_box, 0, 0, 400, 400, 0, 1, 1, "pic23c"},
        {"box a = 0, h > b", section_welded_box, 0, 0, 500, 300, 0, 1, 1, "pic23a"},
        {"box a = 0, h < b", section_welded_box, 0, 0, 300, 500, 0, 1, 1, "pic23b"},
        {"box a = 50", section_welded_box, 0, 0, 500, 300, 50, 1, 1, "pic23"},
        {"tube", section_tube, 0, 0, 0, 0, 0, 1, 1, "pic31"},
        {"CH", section_british_c, 0, 0, 0, 0, 0, 1, 2, "picch"},
        {"channel subtype 3", section_british_c, 0, 0, 0, 0, 0, 1, 3, ""},
        {"no family", 0, 0, 0, 0, 0, 0, 1, 1, ""},
    };
    for (const Row& row : rows) {
        section_type = row.type;
        mono_i_b1 = row.b1;
        mono_i_b2 = row.b2;
        box_h = row.box_h;
        box_b = row.box_b;
        box_a = row.a;
        rhs_upright = row.upright;
        british_u_subtype = british_c_subtype = row.subtype;
        EXPECT_EQ(Section_picture_name(), row.expected) << row.what;
    }
}

TEST_F(ProfileChapter, PicturePaintsTheRegisteredDrawingIntoItsRectangle)
{
    for (const char* name : {"pic01", "pic22a", "pic23a", "pic23b", "pic23c", "picub"}) {
        if (std::string(name) == "pic01")
            section_type = section_hea;
        else if (std::string(name) == "pic22a") {
            section_type = section_mono_i;
            mono_i_b1 = 200;
            mono_i_b2 = 400;
        } else if (std::string(name) == "picub") {
            section_type = section_british_u;
            british_u_subtype = british_ub;
        } else {
            section_type = section_welded_box;
            box_a = 0;
            box_h = name[5] == 'a' ? 500 : name[5] == 'b' ? 300 : 400;
            box_b = 400 + (name[5] == 'b' ? 100 : 0) - (name[5] == 'a' ? 100 : 0);
        }
        ASSERT_EQ(Section_picture_name(), name);
        fresh_page();
        page.set_current_x(31);
        page.set_current_y(250);
        Print_section_picture(page, 15, 247, 31, 31);
        EXPECT_DOUBLE_EQ(page.current_x(), 31) << name;
        EXPECT_DOUBLE_EQ(page.current_y(), 250) << name;

        Recorded_printer_page direct;
        Set_report_scale(direct);
        Paint_picture(direct, name, 15, 247, 31, 31);
        ASSERT_FALSE(direct.items.empty()) << name;
        ASSERT_EQ(page.items.size(), direct.items.size()) << name;
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            EXPECT_EQ(page.items[i].kind, direct.items[i].kind) << name;
            EXPECT_EQ(page.items[i].coords, direct.items[i].coords) << name;
            EXPECT_EQ(page.items[i].text, direct.items[i].text) << name;
        }
        // Everything inside the rectangle (15, 247) to (46, 216).
        for (const Page_item& item : page.items)
            if (item.kind == "line")
                for (std::size_t c = 0; c + 1 < item.coords.size(); c += 2) {
                    EXPECT_GE(item.coords[c], 15 - tolerance) << name;
                    EXPECT_LE(item.coords[c], 46 + tolerance) << name;
                    EXPECT_LE(item.coords[c + 1], 247 + tolerance) << name;
                    EXPECT_GE(item.coords[c + 1], 216 - tolerance) << name;
                }
    }
    // The four drawings of the report's own are not alike.
    auto painted = [](const char* name) {
        Recorded_printer_page p;
        Set_report_scale(p);
        Paint_picture(p, name, 15, 247, 31, 31);
        std::vector<std::vector<double>> coords;
        for (const Page_item& item : p.items)
            coords.push_back(item.coords);
        return coords;
    };
    EXPECT_NE(painted("pic22a"), painted("pic22"));
    EXPECT_NE(painted("pic23a"), painted("pic23b"));
    EXPECT_NE(painted("pic23a"), painted("pic23c"));
}

TEST_F(ProfileChapter, NoPictureAndNoBlockForAFamilyOutsideTheTables)
{
    section_type = 99;
    Print_section_picture(page, 15, 247, 31, 31);
    Print_section_data(page, block_x, block_y, pitch);
    EXPECT_TRUE(page.items.empty());
}

namespace {
// The section pictures the report prints, one per family case; the dialogs show the same drawings.
const char* const every_section_picture[] = {
    "pic01", "pic02", "pic03", "pic04", "pic05", "pic06", "pic07", "pic07_90", "pic08", "pic09", "pic09_90",
    "pic15", "pic16", "pic21", "pic22", "pic22a", "pic23", "pic23a", "pic23b", "pic23c", "pic24", "pic25",
    "pic27", "pic31", "pic41", "picub", "picuc", "picubp", "picj", "picpfc", "picch"};

// The letters of a drawing painted into the rectangle from (left, top) to (right, bottom), in pixels of its
// surface: none over another letter or a dimension's text (wider than `least_width` pixels and taller than a
// third of the smaller), none crossed by a line where its figures stand, none outside the rectangle, none left
// out.
void Expect_letters_clear(const std::vector<Recorded_picture::Item>& items, double least_width, double left,
                          double top, double right, double bottom)
{
    for (const auto& [a, b] : Overlapping_texts(items, least_width))
        ADD_FAILURE() << "\"" << a << "\" over \"" << b << "\"";
    for (const Crossed_text& c : Texts_crossed_by_lines(items))
        ADD_FAILURE() << "\"" << c.text << "\" crossed by a " << c.line_kind << " (item " << c.line_index << ")";
    for (const std::string& t : Texts_outside(items, left, top, right, bottom))
        ADD_FAILURE() << "\"" << t << "\" outside its picture";
    for (const Recorded_picture::Item& item : items)
        EXPECT_EQ(item.text.find("Not shown"), std::string::npos) << item.text;
}
}

TEST_F(ProfileChapter, EveryNameOfThePictureTableHasADrawing)
{
    for (const char* name : every_section_picture)
        EXPECT_NE(Find_registered_picture(name), nullptr) << name;
}

// On paper "tf2" met "b" of the hat-shaped box and "et" met "z" of the channel; on screen the centre line
// crossed "tw" of the hat-shaped and the unequal box. Every section picture, on screen at its design size
// (227 x 228 pixels of a dialog's picture box) and on the report's page in its 31 x 31 square, where its
// letters are printed at the page's smallest size and so stand larger against the drawing: its letters keep
// clear of one another, of the dimensions' texts and of every line.
TEST_F(ProfileChapter, SectionPictureLettersKeepClearOnScreenAndOnPaper)
{
    for (const char* name : every_section_picture) {
        SCOPED_TRACE(name);
        Recorded_picture screen;
        screen.set_pixel_size(227, 228);
        screen.set_pixel_scale();
        Paint_picture(screen, name, 0, 0, 227, 228);
        Expect_letters_clear(screen.items, 1, 0, 0, 227, 228);

        fresh_page();
        Paint_picture(page, name, 15, 247, 31, 31);
        const double per_mm = page.pixels_per_millimetre();
        const Pixel_point corner = page.to_pixels(15, 247), far_corner = page.to_pixels(46, 216);
        Expect_letters_clear(page.items, 0.2 * per_mm, corner.x, corner.y, far_corner.x, far_corner.y);
    }
}

// HEA 200 of the default project after a whole pass: h 190, b 200, tw 6.5, tf 10, r 18 (EN 10365 table);
// g = 7850 kg/m3 x 5380 mm2 = 42.23 kg/m; A = 5380 mm2; Iy = 3692 cm4 = 3.692E+7 mm4; class 2;
// My,Rd = Wpl fy = 429485 x 355 / 1e6 = 152.47 kNm; Vc,z,Rd = 1805 x 355 / sqrt 3 / 1000 = 369.95 kN.
TEST_F(ProfileChapter, IBlockOfHea200AfterThePass)
{
    Recalculate_default_project(2);
    language_code = "Eng";
    print_block();

    // Headings at 70, 110 and 155, bold; the page's bold is off afterwards.
    for (const auto& [heading, x] : {std::pair{"Dimensions and weight:", 70.0}, std::pair{"Section property:", 110.0},
                                     std::pair{"Capacity:", 155.0}}) {
        expect_at(heading, x, 254);
        EXPECT_TRUE(Text_item(page, heading)->font.bold) << heading;
    }
    EXPECT_FALSE(page.font().bold);

    // Group 1 with the one-unit gap: 254 - 1 - k x 3.5.
    expect_end("190", 90, 249.5, " mm");
    expect_end("200", 90, 246, " mm");
    expect_end("6.5", 90, 242.5, " mm");
    expect_end("10.0", 90, 239, " mm");
    expect_end("18", 90, 235.5, " mm");
    expect_end("42.2", 90, 232, " kg/m");
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "r", "g"}));
    expect_at("h", 70, 249.5);
    EXPECT_NEAR(Items_of_kind(page, "text")[2].coords[0], 78, tolerance);  // "=" at x + 8

    // Group 2.
    expect_end("5380", 137, 249.5, "   mm2");
    expect_end("3.692E+7", 137, 242.5, " mm4");
    EXPECT_EQ(labels_at(110), (std::vector<std::string>{"A", "Ix", "Iy", "Iz", "Iw", "Wel,y", "Weff,y", "Wpl,y"}));
    EXPECT_NEAR(y_of("Wpl,y"), 254 - 1 - 8 * 3.5, tolerance);

    // Group 3 without the gap.
    expect_at("Section class:", 155, 250.5);
    expect_end("2", 177, 250.5);
    expect_at("My,Rd", 155, 247);
    EXPECT_EQ(Placed_texts(page, 247)[1], " = @165.0,247.0");
    expect_end("152.5", 177, 247, " kNm");
    expect_at("Vc,z,Rd", 155, 243.5);
    // The value the section's dialog shows after the pass.
    EXPECT_NEAR(sec_vz_rd_shown, 369.95f, 0.01f);
    expect_end("370.0", 177, 243.5, " kN");
}

TEST_F(ProfileChapter, IBlockInNorwegianMovesTheClassTwoUnitsRight)
{
    Recalculate_default_project(2);
    language_code = "Nor";
    print_block();
    expect_norwegian_headings_and_class_label();
    expect_end("2", 179, 250.5);
    expect_end("42.2", 90, 232, " kg/m");
}

TEST_F(ProfileChapter, HeadingsOfAnotherLanguageCodeAreNotPrinted)
{
    Recalculate_default_project(2);
    language_code = "Deu";
    print_block();
    for (const Page_item& item : Items_of_kind(page, "text"))
        EXPECT_FALSE(item.font.bold) << item.text;
    expect_end("42.2", 90, 232);
}

TEST_F(ProfileChapter, WeldedIPrintsFiveDimensionLines)
{
    section_type = section_welded_i;
    sec_h = 600;
    sec_b = 300;
    sec_tw = 10;
    sec_tf = 20;
    sec_mass = 141.3f;
    print_block();
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "g"}));
    expect_end("141.3", 90, 235.5, " kg/m");
}

TEST_F(ProfileChapter, ShearResistancePrintedIsTheOneTheDialogShows)
{
    section_type = section_hea;
    sec_v_rd = 250;
    sec_vz_rd_shown = 369.9f;
    print_block();
    expect_end("369.9", 177, 243.5, " kN");
    EXPECT_TRUE(Placed_texts(page, 243.5).size() == 4u);

    Use_hollow_values(section_shs_hot, 1);
    sec_vz_rd_shown = 400;
    print_block();
    expect_end("400.0", 177, 243.5, " kN");
}

// The default project after its pass, on a point and on a comma system: the report's "Vc,z,Rd" is the figure
// p01's "ovzd" shows, "370.0 kN" (Av fy / sqrt 3 = 1805 x 355 / 1.7321 / 1000 = 369.95 kN), value and unit.
TEST_F(ProfileChapter, DefaultProjectPrintsTheShearResistanceP01Shows)
{
    Recalculate_default_project(2);
    language_code = "Eng";
    for (const auto& [comma, expected] : {std::pair{int16_t{0}, "370.0 kN"}, std::pair{int16_t{1}, "370,0 kN"}}) {
        decimal_comma = comma;
        Recalculate_all();
        const std::string shown = Recorded_window("p01").text("ovzd");
        EXPECT_EQ(shown, expected);
        print_block();
        const double y = y_of("Vc,z,Rd");
        ASSERT_GT(y, 0) << shown;
        const std::vector<Page_item> line = [&] {
            std::vector<Page_item> on_line;
            for (const Page_item& item : Items_of_kind(page, "text"))
                if (std::abs(item.coords[1] - y) < tolerance && item.coords[0] >= 155 - tolerance)
                    on_line.push_back(item);
            return on_line;
        }();
        ASSERT_EQ(line.size(), 4u) << shown;
        EXPECT_EQ(line[0].text, "Vc,z,Rd");
        EXPECT_EQ(line[2].text + line[3].text, shown);
        expect_end(line[2].text, 177, y, " kN");
    }
}

TEST_F(ProfileChapter, NumbersOfEveryMagnitudeEndAtTheValueEdge)
{
    // 1.2e10 needs a two-digit exponent; 0.5 a negative one; a negative value keeps its sign.
    section_type = section_hea;
    sec_iy = 1.2e10f;
    sec_iz = 0.5f;
    sec_iw = -3456;
    sec_class = 0;
    sec_h = 190;
    sec_b = 200;
    sec_r = 18;
    sec_area = 5380;
    print_block();
    expect_end("1.200E+10", 137, 242.5, " mm4");
    expect_end("5.000E-1", 137, 239, " mm4");
    expect_end("-3.456E+3", 137, 235.5, " mm6");
    expect_end("0", 177, 250.5);
}

TEST_F(ProfileChapter, BlockNumbersOnACommaSystemAndUnderACommaLocale)
{
    section_type = section_hea;
    sec_tw = 6.5f;
    sec_iy = 3.692e7f;
    sec_my_rd = 152.47f;
    decimal_comma = 1;
    print_block();
    expect_end("6,5", 90, 242.5);
    expect_end("3,692E+7", 137, 242.5);
    expect_end("152,5", 177, 247);

    const Locale_for_test locale(norwegian_locale);
    ASSERT_TRUE(locale.active()) << "run ./setup.sh, which installs Debian's locales";
    decimal_comma = 0;
    print_block();
    expect_end("6.5", 90, 242.5);
    expect_end("3.692E+7", 137, 242.5);
    expect_end("152.5", 177, 247);
}

TEST_F(ProfileChapter, BritishSubtypeOutsideTheTableStillPrintsTheIBlock)
{
    section_type = section_british_u;
    british_u_subtype = 4;
    sec_h = 460;
    Print_profile_designation(page, 31, 254, 8);
    Print_section_picture(page, 15, 247, 31, 31);
    Print_section_data(page, block_x, block_y, pitch);
    EXPECT_TRUE(Items_of_kind(page, "line").empty());
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "g"}));
    expect_end("460", 90, 249.5);
}

TEST_F(ProfileChapter, HollowSectionOfClass1)
{
    Use_hollow_values(section_shs_hot, 1);
    print_block();
    // Group 1 without the gap: 254 - k x 3.5.
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "t", "r", "g", "S"}));
    expect_end("100", 90, 247, " mm");
    expect_end("5.0", 90, 243.5, " mm");
    expect_end("7.5", 90, 240, " mm");
    expect_end("14.4", 90, 236.5, " kg/m");
    expect_end("0.383", 90, 233, " m2/m");
    EXPECT_EQ(Placed_texts(page, 243.5).front(), "t@70.0,243.5");
    EXPECT_EQ(Placed_texts(page, 243.5)[1], " = @78.0,243.5");
    // Group 2 with the gap, no Weff,y: Wpl,y on line 7.
    EXPECT_EQ(labels_at(110), (std::vector<std::string>{"A", "Ix", "Iy", "Iz", "Iw", "Wel,y", "Wpl,y"}));
    EXPECT_NEAR(y_of("Wpl,y"), 228.5, tolerance);
    expect_end("1840", 137, 249.5, " mm2");
    // The class line: one run from 155.
    const double class_start = 155 + std::string("Section class:").size() * char_mm;
    expect_at("Section class:", 155, 250.5);
    expect_at("1", class_start, 250.5);
    expect_at(" My", class_start + char_mm, 250.5);
    expect_at("Vc,z,Rd", 155, 243.5);
    const std::vector<std::string> shear_line = Placed_texts(page, 243.5);
    EXPECT_NE(std::find(shear_line.begin(), shear_line.end(), "=@165.0,243.5"), shear_line.end());

    language_code = "Nor";
    print_block();
    const double nor_start = 155 + std::string("Tverrsnitts klasse:").size() * char_mm;
    expect_at("Tverrsnitts klasse:", 155, 250.5);
    expect_at("1", nor_start, 250.5);
    expect_at(" My", nor_start + char_mm, 250.5);
}

TEST_F(ProfileChapter, HollowSectionOfClass4PrintsBothModuli)
{
    Use_hollow_values(section_cfrhs, 4);
    print_block();
    EXPECT_EQ(labels_at(110), (std::vector<std::string>{"A", "Ix", "Iy", "Iz", "Iw", "Wel,y", "Weff,y", "Wpl,y"}));
    EXPECT_NEAR(y_of("Weff,y"), 228.5, tolerance);
    EXPECT_NEAR(y_of("Wpl,y"), 225, tolerance);
}

TEST_F(ProfileChapter, WeldedBoxWithAndWithoutItsOverhang)
{
    Use_hollow_values(section_welded_box, 3);
    sec_tw = 12;
    sec_tf = 20;
    box_a = 0;
    print_block();
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "g", "S"}));
    EXPECT_NEAR(y_of("g"), 236.5, tolerance);
    expect_end("12.0", 90, 243.5);
    expect_end("20.0", 90, 240);

    box_a = 50;
    print_block();
    EXPECT_EQ(labels_at(70), (std::vector<std::string>{"h", "b", "tw", "tf", "a", "g", "S"}));
    expect_end("50.0", 90, 236.5, " mm");
    EXPECT_NEAR(y_of("g"), 233, tolerance);
}
