// The span-length boxes of the real main window (offscreen): lengths typed and left with Tab, refused ones
// in both languages, every key typed entering the box, characters a number cannot hold left out of a paste
// and named, two bad boxes, the load buttons while a length is refused, the web stiffeners of a span whose
// length changes, and a shorter span under a Q2 point load. Screenshots of a refused box and of a paste in
// the build folder.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "app/beam_input_window_fixture.h"
#include "input/load_case_reading.h"
#include "input/load_grids.h"
#include "model/section_types.h"
#include "platform/number_input.h"
#include "platform/qt/qt_platform.h"
#include "support/comma_system.h"

namespace {
constexpr const char* mismatch_eng = "Input string mismatch ";
constexpr const char* mismatch_nor = "Ikke akseptabel karakter ";

enum class Refusal { missing, too_long, too_short, no_number, negative };

struct Language_texts {
    const char* code;
    const char* missing;
    const char* missing_title;
    const char* too_long;
    const char* too_short;
    const char* bound_title;  // of the lengths too long, too short and negative
    const char* mismatch;
    const char* negative;
    const char* left_out;  // the number box's message, before the characters it names
};
const Language_texts english{"Eng",
                             "Length of span is missing",
                             "Lenght of span",
                             "Length of span is too long: at most 1000 m",
                             "Length of span is too short: at least 0.001 m",
                             "Length of span",
                             mismatch_eng,
                             "Length of span must be positive",
                             "A number cannot hold these characters, so they were left out: "};
const Language_texts norwegian{"Nor",
                               "Feltlengde mangler",
                               "Feltlengde",
                               "Feltlengden er for lang: høyst 1000 m",
                               "Feltlengden er for kort: minst 0.001 m",
                               "Feltlengde",
                               mismatch_nor,
                               "Feltlengden må være positiv",
                               "Et tall kan ikke inneholde disse tegnene, så de ble utelatt: "};

struct Refused_case {
    const char* label;
    const char* typed;
    const char* shown;  // the box afterwards
    Refusal refusal;
    bool pasted = false;  // put into the box with the clipboard instead of typed
};
void PrintTo(const Refused_case& c, std::ostream* os)
{
    *os << c.label;
}

class SpanLengthWindow : public Beam_input_window_fixture {};

class SpanLengthRefused : public Beam_input_window_fixture,
                          public testing::WithParamInterface<std::tuple<Refused_case, Language_texts>> {};
}

// The box of span 2 is left with Tab: the message of its case once, the box green with the focus, the
// length of span 2 and every result as they were, no pass. A length is judged as typed: 1000.0004 m is
// too long although the box would show it as "1000.000", 0.0005 m too short although it would show
// "0.001"; a length refused for its size or its sign stays in the box as typed. The box takes every key:
// a minus inside a length ("2-3") makes no number, never another length.
TEST_P(SpanLengthRefused, ShowsItsMessageKeepsTheBoxAndTheLength)
{
    const auto& [refused, texts] = GetParam();
    language_code = texts.code;
    const std::vector<std::string> results = utilisation_texts();
    const int passes = recalculation_pass_count;
    Answered_message_boxes boxes;

    if (refused.pasted) {
        QGuiApplication::clipboard()->setText(refused.typed);
        click("Txtfelt_1");
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(main().text("Txtfelt_1"), refused.typed);
    } else {
        type_into("Txtfelt_1", refused.typed);
    }
    press(Qt::Key_Tab);

    const struct {
        const char* text;
        std::string title;
    } expected[] = {{texts.missing, texts.missing_title},
                    {texts.too_long, texts.bound_title},
                    {texts.too_short, texts.bound_title},
                    {texts.mismatch, program_title},
                    {texts.negative, texts.bound_title}};
    const auto& message = expected[static_cast<int>(refused.refusal)];
    EXPECT_EQ(boxes.texts, std::vector<std::string>{message.text});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{message.title});
    EXPECT_EQ(boxes.icons, std::vector<Msg_icon>{Msg_icon::warning});
    EXPECT_EQ(main().text("Txtfelt_1"), refused.shown);
    EXPECT_EQ(main().back_color("Txtfelt_1"), color_bright_green);
    EXPECT_EQ(main().focused_control(), "Txtfelt_1");
    EXPECT_TRUE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[2], 5.0f);
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(utilisation_texts(), results);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpanLengthRefused,
    testing::Combine(testing::Values(Refused_case{"empty", "", "0.000", Refusal::missing},
                                     Refused_case{"zero", "0", "0.000", Refusal::missing},
                                     Refused_case{"negative", "-2", "-2", Refusal::negative},
                                     Refused_case{"negative_pasted", "-2", "-2", Refusal::negative, true},
                                     Refused_case{"minus_inside", "2-3", "2-3", Refusal::no_number},
                                     Refused_case{"zero_minus_five", "0-5", "0-5", Refusal::no_number},
                                     Refused_case{"rounds_to_zero", "0.0004", "0.0004", Refusal::too_short},
                                     Refused_case{"half_a_millimetre", "0.0005", "0.0005", Refusal::too_short},
                                     Refused_case{"just_under_a_millimetre", "0.0009", "0.0009", Refusal::too_short},
                                     Refused_case{"beyond_1000_m", "1000.001", "1000.001", Refusal::too_long},
                                     Refused_case{"a_decimetre_beyond", "1000.1", "1000.1", Refusal::too_long},
                                     Refused_case{"rounds_to_1000", "1000.0004", "1000.0004", Refusal::too_long},
                                     Refused_case{"near_the_single_limit", "3e37", "3e37", Refusal::too_long},
                                     Refused_case{"letters", "abc", "abc", Refusal::no_number},
                                     Refused_case{"blanks", "   ", "   ", Refusal::no_number},
                                     Refused_case{"beyond_single", "1e39", "1e39", Refusal::no_number}),
                     testing::Values(english, norwegian)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).code;
    });

// The refused box is left again for a load button: its message once more, the focus back in it, and the
// button opens nothing. Once a length is accepted the same button opens its dialog.
TEST_F(SpanLengthWindow, ALoadButtonAfterARefusedLengthOpensNothing)
{
    Answered_message_boxes boxes;
    type_into("Txtfelt_0", "0");
    press(Qt::Key_Tab);
    ASSERT_EQ(boxes.texts.size(), 1u);
    screenshot("zolm-ec3-span-length-refused.png");

    for (const char* button : {"Cmdegenlast", "Cmdnyttelast", "Cmdnyttelast_2"}) {
        boxes.texts.clear();
        click(button);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{"Length of span is missing"}) << button;
        EXPECT_EQ(main().focused_control(), "Txtfelt_0") << button;
        for (const char* dialog : {"frm_B_egenlast", "frm_B_nyttelast", "frm_B_nyttelast_2"})
            EXPECT_FALSE(Window(dialog).window_visible()) << button << " " << dialog;
    }
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);
}

// "6" in the box of span 2: shown "6.000" (on a comma system "6,000"), white, stored, one pass, whose
// results are those of spans of 5 and 6 m: G 2 and Q1 4 kN/m factored 1.35 x 2 + 1.5 x 0.7 x 4 = 6.9 kN/m;
// the moment over the middle support w (L1^3 + L2^3) / (8 (L1 + L2)) = 6.9 x 341 / 88 = 26.74 kNm governs
// both spans (span 2's largest sagging moment is 19.12 kNm); over Mc,Rd 152.47 kNm of the HEA 200 in
// S355: 0.175, shown "0.18".
struct Number_system {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* shown;
    const char* utilisation;
};
void PrintTo(const Number_system& c, std::ostream* os)
{
    *os << c.label;
}
// The comma system has the C library's locale on a comma as well.
class SpanLengthAccepted : public Beam_input_window_fixture, public testing::WithParamInterface<Number_system> {
protected:
    void SetUp() override
    {
        number_system.emplace(GetParam().language, GetParam().territory);
        ASSERT_TRUE(number_system->active());
        Beam_input_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Beam_input_window_fixture::TearDown();
        number_system.reset();
    }

    std::optional<Number_system_for_test> number_system;
};

TEST_P(SpanLengthAccepted, ShowsTheLengthTurnsWhiteAndRunsOnePass)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;

    type_into("Txtfelt_1", "6");
    press(Qt::Key_Tab);

    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(main().text("Txtfelt_1"), GetParam().shown);
    EXPECT_EQ(main().back_color("Txtfelt_1"), color_white);
    EXPECT_EQ(main().focused_control(), "Cmd_start");
    EXPECT_FALSE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[2], 6.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_TRUE(results_current);
    EXPECT_EQ(main().text("Lbl_mom_0"), GetParam().utilisation);
    EXPECT_EQ(main().text("Lbl_mom_1"), GetParam().utilisation);
    // The points of span 2 follow its new length.
    EXPECT_FLOAT_EQ(table_point_x[2][2], 6.0f);
}

// Every key typed over the selected "5.000" of span 1 enters the box, in both number systems: "2-3" and
// "0-5" stay as typed and are no number ("Input string mismatch", never 23 m or 5 m), "-2" is a negative
// length with a message of its own; span 1 keeps its 5 m and no pass runs. An exponent's minus makes a
// length ("1e-3" is 1 mm), and so does a plus sign, each with one pass and no message.
TEST_P(SpanLengthAccepted, EveryKeyTypedEntersTheBox)
{
    const char mark = GetParam().shown[1];
    const struct {
        const char* label;
        const char* typed;
        const char* message;  // nullptr: the length is taken
        std::string shown;
        float length;  // m
    } cases[] = {
        {"minus_inside", "2-3", mismatch_eng, "2-3", 5.0f},
        {"zero_minus_five", "0-5", mismatch_eng, "0-5", 5.0f},
        {"minus_first", "-2", "Length of span must be positive", "-2", 5.0f},
        {"exponent", "1e-3", nullptr, std::string("0") + mark + "001", 0.001f},
        {"plus", "+3", nullptr, std::string("3") + mark + "000", 3.0f},
    };
    for (const auto& c : cases) {
        Answered_message_boxes boxes;
        const int passes = recalculation_pass_count;
        click("Txtfelt_0");
        const auto& box = static_cast<const QLineEdit&>(control("Txtfelt_0"));
        ASSERT_EQ(box.selectedText(), box.text()) << c.label;
        type(c.typed);
        EXPECT_EQ(main().text("Txtfelt_0"), c.typed) << c.label;
        press(Qt::Key_Tab);
        const std::vector<std::string> told =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(boxes.texts, told) << c.label;
        EXPECT_EQ(main().text("Txtfelt_0"), c.shown) << c.label;
        EXPECT_FLOAT_EQ(span_length[1], c.length) << c.label;
        EXPECT_EQ(span_input_error, c.message != nullptr) << c.label;
        EXPECT_EQ(recalculation_pass_count, passes + (c.message ? 0 : 1)) << c.label;
        // Back to 5 m for the next case.
        type_into("Txtfelt_0", "5");
        press(Qt::Key_Tab);
        EXPECT_FALSE(span_input_error) << c.label;
    }
}

// A length copied from a spreadsheet cell comes with the cell's CR LF: pasted, the box holds the number
// alone, taken when the box is left.
TEST_P(SpanLengthAccepted, ALengthPastedFromASpreadsheetCellIsTaken)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    QGuiApplication::clipboard()->setText("6\r\n");
    click("Txtfelt_1");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(main().text("Txtfelt_1"), "6");
    press(Qt::Key_Tab);
    EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(main().text("Txtfelt_1"), GetParam().shown);
    EXPECT_FLOAT_EQ(span_length[2], 6.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// What a span box cannot hold as part of a number is left out and named in the number box's words (in the
// program's language): invisible format characters as well as controls, which would leave a box that
// looks like "4" holding no number.
class SpanBoxLeavesOut : public Beam_input_window_fixture, public testing::WithParamInterface<Language_texts> {
protected:
    void SetUp() override
    {
        Beam_input_window_fixture::SetUp();
        language_code = GetParam().code;
    }
};

// "4" and a zero-width space pasted over span 1's length: the box holds "4", one message names U+200B, and
// span 1 is 4 m once the box is left, with one pass.
TEST_P(SpanBoxLeavesOut, AZeroWidthSpacePastedIsLeftOutAndNamed)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    QGuiApplication::clipboard()->setText(QString::fromUtf8("4\u200B"));
    click("Txtfelt_0");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(main().text("Txtfelt_0"), "4");
    EXPECT_EQ(boxes.texts, std::vector<std::string>{std::string(GetParam().left_out) + "U+200B"});
    EXPECT_EQ(boxes.icons, std::vector<Msg_icon>{Msg_icon::information});
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_FLOAT_EQ(span_length[1], 4.0f);
    EXPECT_FALSE(span_input_error);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    screenshot("zolm-ec3-span-box-paste-left-out.png");
}

// A paste through the box's context menu right after a key typed there is a paste, not a key: "4" typed
// over span 1's length, then "5", a byte-order mark, "6" and a right-to-left override pasted from the menu;
// the box holds "456", the two marks are named once, and span 1 is 456 m once the box is left.
TEST_P(SpanBoxLeavesOut, AContextMenuPasteRightAfterATypedKeyNamesWhatItLeftOut)
{
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;
    type_into("Txtfelt_0", "4");
    ASSERT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5\uFEFF6\u202E"));
    auto& box = static_cast<QLineEdit&>(control("Txtfelt_0"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().remove('&').startsWith("Paste"))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(main().text("Txtfelt_0"), "456");
    EXPECT_EQ(boxes.texts, std::vector<std::string>{std::string(GetParam().left_out) + "U+FEFF U+202E"});
    press(Qt::Key_Tab);
    EXPECT_FLOAT_EQ(span_length[1], 456.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpanBoxLeavesOut, testing::Values(english, norwegian),
                         [](const auto& info) { return std::string(info.param.code); });

INSTANTIATE_TEST_SUITE_P(
    Systems, SpanLengthAccepted,
    testing::Values(Number_system{"point", QLocale::English, QLocale::UnitedStates, "6.000", "0.18"},
                    Number_system{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "6,000", "0,18"}),
    [](const auto& info) { return std::string(info.param.label); });

// The bounds the boxes take, 1000 m and 1 mm, beside a span of 5 m: each length is stored
// as typed with its pass, the diagrams are drawn for a person to look at (the support symbols of every
// drawing are counted where the drawings are tested), and no message is shown.
TEST_F(SpanLengthWindow, TheLongestAndTheShortestSpanAreTaken)
{
    click("Optfelt_2");
    Answered_message_boxes boxes;
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
        float length;
    } typed[] = {{"Txtfelt_0", "1000", "1000.000", 1000.0f}, {"Txtfelt_1", "0.001", "0.001", 0.001f},
                 {"Txtfelt_2", "5", "5.000", 5.0f}};
    for (int s = 0; s < 3; ++s) {
        const int passes = recalculation_pass_count;
        type_into(typed[s].box, typed[s].typed);
        press(Qt::Key_Tab);
        EXPECT_EQ(main().text(typed[s].box), typed[s].shown);
        EXPECT_EQ(main().back_color(typed[s].box), color_white);
        EXPECT_EQ(span_length[s + 1], typed[s].length);
        EXPECT_EQ(recalculation_pass_count, passes + 1) << typed[s].box;
    }
    EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);
    EXPECT_FALSE(span_input_error);
    EXPECT_TRUE(results_current);
    screenshot("zolm-ec3-longest-and-shortest-spans.png");
}

// Two bad boxes (span 1 emptied by the program, as a project could leave it; 0 typed for span 2): only
// the lower span is reported, and it takes the focus. Left unchanged it is read again; corrected, the next
// bad box is reported; once both are corrected one pass runs.
TEST_F(SpanLengthWindow, OfTwoBadBoxesTheLowerSpanIsReportedFirst)
{
    Answered_message_boxes boxes;
    main().set_text("Txtfelt_0", "");
    const int passes = recalculation_pass_count;

    type_into("Txtfelt_1", "0");
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Length of span is missing"});
    EXPECT_EQ(main().focused_control(), "Txtfelt_0");
    EXPECT_EQ(main().back_color("Txtfelt_0"), color_bright_green);
    EXPECT_EQ(main().text("Txtfelt_1"), "0.000");

    // Passing through the refused box reads it again.
    boxes.texts.clear();
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Length of span is missing"});
    EXPECT_EQ(main().focused_control(), "Txtfelt_0");

    boxes.texts.clear();
    type_into("Txtfelt_0", "4");
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Length of span is missing"});
    EXPECT_EQ(main().focused_control(), "Txtfelt_1");
    EXPECT_EQ(main().text("Txtfelt_0"), "4.000");
    EXPECT_FLOAT_EQ(span_length[1], 4.0f);
    EXPECT_FLOAT_EQ(span_length[2], 5.0f);
    EXPECT_EQ(recalculation_pass_count, passes);

    boxes.texts.clear();
    type_into("Txtfelt_1", "7");
    press(Qt::Key_Tab);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_FALSE(span_input_error);
    EXPECT_FLOAT_EQ(span_length[2], 7.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// Span 2 carries web stiffeners at 1000 mm on a welded girder whose web buckles in shear (hw 1000, tw 5).
// Leaving its box unchanged, or typing the length it has, keeps them; a new length switches them off with
// the span as spacing before the one pass that follows, which checks the span without them.
struct Stiffener_case {
    const char* label;
    const char* typed;  // nullptr: the box is only passed through
    float length;
    bool stiffeners_kept;
    int passes;
};
void PrintTo(const Stiffener_case& c, std::ostream* os)
{
    *os << c.label;
}
class SpanLengthStiffeners : public Beam_input_window_fixture, public testing::WithParamInterface<Stiffener_case> {};

TEST_P(SpanLengthStiffeners, ANewLengthResetsTheSpansWebStiffenersBeforeItsPass)
{
    const Stiffener_case& c = GetParam();
    section_type = section_welded_i;
    welded_i_h = 1040;
    welded_i_b = 300;
    welded_i_tw = 5;
    welded_i_tf = 20;
    web_stiffener_flag[2] = 1;
    web_stiffener_spacing[2] = 1000;
    Recalculate_all();
    ASSERT_TRUE(results_current);
    const int passes = recalculation_pass_count;

    if (c.typed)
        type_into("Txtfelt_1", c.typed);
    else
        click("Txtfelt_1");
    press(Qt::Key_Tab);

    EXPECT_EQ(recalculation_pass_count, passes + c.passes);
    EXPECT_FLOAT_EQ(span_length[2], c.length);
    EXPECT_EQ(web_stiffener_flag[2], c.stiffeners_kept ? 1 : 0);
    EXPECT_FLOAT_EQ(web_stiffener_spacing[2], c.stiffeners_kept ? 1000.0f : c.length * 1000.0f);
    if (c.passes == 0)
        return;
    // The pass checked span 2 as it now stands: another pass on the same input finds the same shear
    // utilisation, while the stiffeners before the change would have given another.
    const float shear_after = uf_v_max[2];
    Recalculate_all();
    EXPECT_FLOAT_EQ(uf_v_max[2], shear_after);
    web_stiffener_flag[2] = c.stiffeners_kept ? 0 : 1;
    web_stiffener_spacing[2] = c.stiffeners_kept ? c.length * 1000.0f : 1000.0f;
    Recalculate_all();
    EXPECT_GT(std::abs(uf_v_max[2] - shear_after), 0.01f * shear_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanLengthStiffeners,
                         testing::Values(Stiffener_case{"passed_through", nullptr, 5.0f, true, 0},
                                         Stiffener_case{"same_length", "5", 5.0f, true, 1},
                                         Stiffener_case{"new_length", "6", 6.0f, false, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// A shorter span 1 leaves a Q2 point load at 4.5 m beyond its end: the Q2 reader says so once (message
// 168), and no pass runs to say it again. The new length is stored.
TEST_F(SpanLengthWindow, AShorterSpanUnderAQ2PointLoadShowsItsMessageOnce)
{
    Form& q2 = Window(Load_dialog_of(Load_case::q2).window_name);
    q2.set_text("TxtfeltN_2_p_0", "1");
    q2.set_text("TxtpN_2_0", "10");
    q2.set_text("TxtcN_2_0", "4.5");
    Read_all_load_cases();
    ASSERT_FALSE(load_input_error);
    Answered_message_boxes boxes;
    const int passes = recalculation_pass_count;

    type_into("Txtfelt_0", "4");
    press(Qt::Key_Tab);

    EXPECT_EQ(boxes.texts, std::vector<std::string>{"c > lenght of span"});
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_FLOAT_EQ(span_length[1], 4.0f);
    EXPECT_EQ(main().text("Txtfelt_0"), "4.000");
    EXPECT_FALSE(span_input_error);
    EXPECT_TRUE(load_input_error);
    EXPECT_TRUE(q2.window_visible());
}
