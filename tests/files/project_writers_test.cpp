// The writers of the project record on the example project the program starts with: a new project saved
// at once, the texts, every family's slots, C factors, spans beyond the count, variable texts, failures.
// Each record written must also come back byte for byte through the decoder.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "files/project_file_bytes.h"
#include "files/project_record.h"
#include "files/project_writers.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/test_support.h"
#include "platform/windows.h"
#include "support/comma_locale.h"
#include "support/temp_config_folder.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Little-endian bytes of the singles the tests use.
const Bytes single_1{0x00, 0x00, 0x80, 0x3F};  // 1.0
const Bytes single_2{0x00, 0x00, 0x00, 0x40};  // 2.0
const Bytes single_4{0x00, 0x00, 0x80, 0x40};  // 4.0
const Bytes single_5{0x00, 0x00, 0xA0, 0x40};  // 5.0
const Bytes single_50{0x00, 0x00, 0x48, 0x42};  // 50.0

class ProjectWriters : public testing::Test {
protected:
    // The program as it starts: the example project of two spans of 5 m.
    void SetUp() override
    {
        Main_form_load();
        Recorded_message_log().shown.clear();
    }
    void TearDown() override { Set_system_decimal_mark('.'); }

    // The record of the current model as Save (or Save As) fills it, encoded.
    static std::optional<Bytes> record_bytes(Save_command command = Save_command::save)
    {
        Project_record record;
        EXPECT_TRUE(Write_project_model_part(record, command));
        EXPECT_TRUE(Write_project_steel_part(record, command));
        return Encode_project_record(record);
    }

    // The saved bytes; they must read back into a record that encodes to the same bytes.
    static Bytes saved(Save_command command = Save_command::save)
    {
        const auto bytes = record_bytes(command);
        if (!bytes) {
            ADD_FAILURE() << "the record does not fit";
            return {};
        }
        EXPECT_EQ(bytes->size(), project_record_length);
        const auto decoded = Decode_project_record(*bytes);
        EXPECT_TRUE(decoded && Encode_project_record(*decoded) == *bytes) << "encode(decode(b)) differs from b";
        return *bytes;
    }

    Temp_config_folder config;
};

// The example project starts on a system that writes 2.00 or one that writes 2,00: the file is the same.
class NewProjectRecordOnSystem : public ProjectWriters, public testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        Set_system_decimal_mark(GetParam());
        ProjectWriters::SetUp();
    }
};

TEST_P(NewProjectRecordOnSystem, SavedAtOnce)
{
    const Bytes b = saved();
    EXPECT_EQ(b.size(), 5059u);
    EXPECT_EQ(bytes_at(b, 123, 2), Bytes({0x02, 0x00})) << "span_count";
    EXPECT_EQ(bytes_at(b, 125, 4), repeated(0, 4)) << "span_length(0)";
    EXPECT_EQ(bytes_at(b, 129, 4), single_5) << "span_length(1)";
    EXPECT_EQ(bytes_at(b, 133, 4), single_5) << "span_length(2)";
    EXPECT_EQ(bytes_at(b, 137, 32), repeated(0, 32)) << "span_length(3..10)";
    EXPECT_EQ(bytes_at(b, 169, 3), Bytes({0x01, 0x00, 0x52})) << "start_support_code";
    EXPECT_EQ(bytes_at(b, 172, 3), Bytes({0x01, 0x00, 0x52})) << "end_support_code";
    // G uniform loads: span numbers in column 0 (rows 1 and 2 at 712, 716), q in column 1 (756, 760).
    EXPECT_EQ(bytes_at(b, 712, 4), single_1);
    EXPECT_EQ(bytes_at(b, 716, 4), single_2);
    EXPECT_EQ(bytes_at(b, 756, 4), single_2);
    EXPECT_EQ(bytes_at(b, 760, 4), single_2);
    EXPECT_EQ(bytes_at(b, 796, 2), Bytes({0x02, 0x00})) << "n_load_g_uniform";
    // Q1 uniform loads of 4 kN/m: q of rows 1 and 2 at 1288 + (11 + 1) x 4 and + (11 + 2) x 4.
    EXPECT_EQ(bytes_at(b, 1336, 4), single_4);
    EXPECT_EQ(bytes_at(b, 1340, 4), single_4);
    EXPECT_EQ(bytes_at(b, 1376, 2), Bytes({0x02, 0x00})) << "n_load_q1_uniform";
    EXPECT_EQ(bytes_at(b, 3090, 2), Bytes({0x01, 0x00})) << "section_type HEA";
    EXPECT_EQ(bytes_at(b, 3092, 2), Bytes({0x05, 0x00})) << "row_hea (HEA 200)";
    EXPECT_EQ(bytes_at(b, 3211, 4), single_50) << "hsq_load_share_pct";
    EXPECT_EQ(bytes_at(b, 5031, 28), repeated(0, 28)) << "padding";
    // The texts of the example project and of the design basis.
    EXPECT_EQ(bytes_at(b, 0, 9), Bytes({'P', 'r', 'o', 'j', 'e', 'c', 't', ' ', '1'}));
    EXPECT_EQ(bytes_at(b, 120, 3), Bytes({'E', 'n', 'g'}));
    EXPECT_EQ(bytes_at(b, 549, 3), Bytes({'E', 'u', 'c'}));
    EXPECT_EQ(bytes_at(b, 610, 4), Bytes({'6', '1', '0', 'a'}));
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, NewProjectRecordOnSystem, testing::Values('.', ','),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

TEST_F(ProjectWriters, TheProjectTextsAreCutAndPaddedTo60Characters)
{
    const std::string sixty_five = "Bridge over the river Glomma at Elverum, main girder, span 1 to 5";
    ASSERT_EQ(sixty_five.size(), 65u);
    const struct {
        const char* label;
        std::string typed;
        Bytes stored;  // the first bytes; blanks (0x20) up to 60
    } cases[] = {
        {"65 characters keep their first 60", sixty_five, Bytes(sixty_five.begin(), sixty_five.begin() + 60)},
        {"Project 1", "Project 1", Bytes({'P', 'r', 'o', 'j', 'e', 'c', 't', ' ', '1'})},
        // O-slash D8, euro sign 80, en dash 96; the check mark is not in Windows-1252: "?".
        {"letters of Windows-1252 and one it lacks", "\xC3\x98st \xE2\x82\xAC \xE2\x80\x93 \xE2\x9C\x93",
         Bytes({0xD8, 0x73, 0x74, 0x20, 0x80, 0x20, 0x96, 0x20, 0x3F})},
        {"empty: 60 blanks, a text set", "", Bytes()},
    };
    for (const auto& c : cases) {
        Main_form().set_text("txtprosjekt", c.typed);
        Main_form().set_text("txtid", c.typed);
        const Bytes b = saved();
        Bytes expected = c.stored;
        expected.resize(60, ' ');
        EXPECT_EQ(bytes_at(b, 0, 60), expected) << c.label << ": project_name";
        EXPECT_EQ(bytes_at(b, 60, 60), expected) << c.label << ": identification";
    }
    // The model keeps the texts as stored: left-aligned in 60 characters.
    Main_form().set_text("txtprosjekt", "Project 1");
    Main_form().set_text("txtid", sixty_five);
    (void)saved();
    EXPECT_EQ(project_name, "Project 1" + std::string(51, ' '));
    EXPECT_EQ(identification, sixty_five.substr(0, 60));
}

// One section family: the model values its dialog would hold (no two alike) and the slots they must land
// in. Selection slot k lies at 3092 + 2 (k - 1), dimension slot k at 3147 + 4 (k - 1).
struct Slot_case {
    const char* label;
    int16_t type;
    std::function<void()> set;
    std::vector<std::pair<int, int16_t>> selection;  // slot, value; every other slot 0
    std::vector<float> dimensions;                   // slots 1, 2, ...; every other slot 0
};

void PrintTo(const Slot_case& c, std::ostream* os)
{
    *os << c.label;
}

class SectionSlots : public ProjectWriters, public testing::WithParamInterface<Slot_case> {};

TEST_P(SectionSlots, OnlyTheCurrentFamilysSlotsAreWritten)
{
    const Slot_case& c = GetParam();
    GetParam().set();
    section_type = c.type;
    const Bytes b = saved();
    EXPECT_EQ(i16_at(b, 3090), c.type);
    for (int slot = 1; slot <= 20; ++slot) {
        int16_t expected = 0;
        for (const auto& [k, value] : c.selection)
            if (k == slot)
                expected = value;
        EXPECT_EQ(i16_at(b, 3092 + 2 * (slot - 1)), expected) << "selection slot " << slot;
    }
    for (int slot = 1; slot <= 12; ++slot) {
        const float expected = slot <= static_cast<int>(c.dimensions.size()) ? c.dimensions[slot - 1] : 0.0f;
        EXPECT_EQ(single_at(b, 3147 + 4 * (slot - 1)), expected) << "dimension slot " << slot;
    }
    if (c.type != section_general) {
        EXPECT_EQ(bytes_at(b, 3136, 7), repeated(0, 7)) << "general_ident never set";
        EXPECT_EQ(i16_at(b, 3132), 0) << "spare integer";
    }
    if (c.type != section_tube) {
        EXPECT_EQ(i16_at(b, 3134), 0) << "tube_hot_finished";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, SectionSlots,
    testing::Values(
        Slot_case{"HEA", section_hea, [] { row_hea = 5; }, {{1, 5}}, {}},
        Slot_case{"HEB", section_heb, [] { row_heb = 6; }, {{2, 6}}, {}},
        Slot_case{"HEM", section_hem, [] { row_hem = 7; }, {{3, 7}}, {}},
        Slot_case{"IPE", section_ipe, [] { row_ipe = 8; }, {{4, 8}}, {}},
        Slot_case{"UPE", section_upe, [] { row_upe = 9; }, {{5, 9}}, {}},
        Slot_case{"hot-finished SHS", section_shs_hot, [] { row_shs = 10; }, {{6, 10}}, {}},
        Slot_case{"hot-finished RHS", section_rhs_hot, [] { row_rhs = 11; }, {{7, 11}}, {}},
        Slot_case{"cold-formed SHS", section_cfshs, [] { row_cfshs = 12; }, {{8, 12}}, {}},
        Slot_case{"cold-formed RHS", section_cfrhs, [] { row_cfrhs = 13; }, {{9, 13}}, {}},
        Slot_case{"INP", section_inp, [] { row_inp = 14; }, {{10, 14}}, {}},
        Slot_case{"UNP", section_unp, [] { row_unp = 15; }, {{11, 15}}, {}},
        Slot_case{"UB, UC, UBP", section_british_u,
                  [] {
                      british_u_subtype = british_uc;
                      row_ub = 16;
                      row_uc = 17;
                      row_ubp = 18;
                  },
                  {{12, british_uc}, {13, 16}, {14, 17}, {15, 18}}, {}},
        Slot_case{"J (slot 16 a spare)", section_british_j, [] { row_j = 19; }, {{17, 19}}, {}},
        Slot_case{"PFC, CH", section_british_c,
                  [] {
                      british_c_subtype = british_ch;
                      row_pfc = 20;
                      row_ch = 21;
                  },
                  {{18, british_ch}, {19, 20}, {20, 21}}, {}},
        Slot_case{"welded I", section_welded_i,
                  [] {
                      welded_i_h = 601;
                      welded_i_b = 301;
                      welded_i_tw = 12;
                      welded_i_tf = 20;
                  },
                  {}, {601, 301, 12, 20}},
        Slot_case{"singly symmetric I", section_mono_i,
                  [] {
                      mono_i_h = 602;
                      mono_i_b1 = 202;
                      mono_i_b2 = 402;
                      mono_i_tw = 11;
                      mono_i_tf1 = 21;
                      mono_i_tf2 = 22;
                  },
                  {}, {602, 202, 402, 11, 21, 22}},
        // a last: box_a at 3147 + 16 = 3163.
        Slot_case{"welded box", section_welded_box,
                  [] {
                      box_h = 603;
                      box_b = 503;
                      box_a = 50;
                      box_tw = 10;
                      box_tf = 20;
                  },
                  {}, {603, 503, 10, 20, 50}},
        // b2 after tf2, c last: hsq_c at 3147 + 24 = 3171.
        Slot_case{"hat-shaped box, equal flanges", section_hat_box_equal,
                  [] {
                      hsq_h = 300;
                      hsq_b1 = 301;
                      hsq_b2 = 540;
                      hsq_c = 5;
                      hsq_tw = 6;
                      hsq_tf1 = 25;
                      hsq_tf2 = 15;
                  },
                  {}, {300, 301, 6, 25, 15, 540, 5}},
        // b2 third, slot 7 a spare, c in slot 8 at 3175.
        Slot_case{"hat-shaped box, unequal flanges", section_hat_box_unequal,
                  [] {
                      hsq2_h = 285;
                      hsq2_b1 = 300;
                      hsq2_b2 = 430;
                      hsq2_c = 7;
                      hsq2_tw = 6;
                      hsq2_tf1 = 25;
                      hsq2_tf2 = 15;
                  },
                  {}, {285, 300, 430, 6, 25, 15, 0, 7}},
        Slot_case{"box with unequal flanges", section_box_unequal,
                  [] {
                      box2_h = 604;
                      box2_b1 = 504;
                      box2_b2 = 404;
                      box2_tw = 9;
                      box2_tf1 = 19;
                      box2_tf2 = 18;
                      box2_c = 25;
                  },
                  {}, {604, 504, 404, 9, 19, 18, 25}},
        Slot_case{"tube", section_tube,
                  [] {
                      tube_d = 323.9f;
                      tube_t = 10;
                  },
                  {}, {323.9f, 10}},
        // Ay before Az (3155, 3159); Wel,y and Wpl,y in slots 9 and 10 (3179, 3183).
        Slot_case{"general section", section_general,
                  [] {
                      general_t = 25;
                      general_a = 11000;
                      general_ay = 8000;
                      general_az = 3000;
                      general_it = 8.0e6f;
                      general_iy = 1.826e8f;
                      general_iz = 6.3e7f;
                      general_iw = 1.2e12f;
                      general_wely = 1.3e6f;
                      general_wply = 1.65e6f;
                  },
                  {}, {25, 11000, 8000, 3000, 8.0e6f, 1.826e8f, 6.3e7f, 1.2e12f, 1.3e6f, 1.65e6f}}),
    [](const auto& info) { return "type_" + std::to_string(info.param.type); });

TEST_F(ProjectWriters, ATubeKeepsWhetherItIsHotFinished)
{
    section_type = section_tube;
    tube_hot_finished = 1;
    EXPECT_EQ(bytes_at(saved(), 3134, 2), Bytes({0x01, 0x00}));
    tube_hot_finished = 0;
    EXPECT_EQ(bytes_at(saved(), 3134, 2), Bytes({0x00, 0x00}));
}

TEST_F(ProjectWriters, AGeneralSectionKeepsItsNameAndClassOption)
{
    section_type = section_general;
    general_ident = "Column";  // padded to 7
    general_class_option = 3;
    const Bytes b = saved();
    EXPECT_EQ(bytes_at(b, 3136, 7), Bytes({'C', 'o', 'l', 'u', 'm', 'n', ' '}));
    EXPECT_EQ(bytes_at(b, 3132, 2), Bytes({0x03, 0x00}));
    // A name that its file held as zero bytes (never set) goes back to the file as it came.
    general_ident = "";
    EXPECT_EQ(bytes_at(saved(), 3136, 7), Bytes(7, 0x00));
}

TEST_F(ProjectWriters, SaveAndSaveAsKeepTheWeldOptionOfAWeldedBox)
{
    const struct {
        const char* label;
        int16_t type;
        int16_t weld_option;
        Bytes stored;
    } cases[] = {
        {"box, \"No\"", section_welded_box, 1, single_1},
        {"box, \"Yes\"", section_welded_box, 0, repeated(0, 4)},
        {"HEA with the box's option \"No\"", section_hea, 1, repeated(0, 4)},
    };
    for (const auto& c : cases)
        for (Save_command command : {Save_command::save, Save_command::save_as}) {
            section_type = c.type;
            box_weld_option = c.weld_option;
            EXPECT_EQ(bytes_at(saved(command), 3215, 4), c.stored)
                << c.label << (command == Save_command::save ? ", Save" : ", Save As");
        }
}

TEST_F(ProjectWriters, ManualCFactorsAreWrittenOnlyWhereTyped)
{
    // Span 2: C1 bottom at 2736 + 8, C2 at 2780 + 8, C3 at 2824 + 8; top at 2868, 2912, 2956 + 8.
    const struct {
        const char* label;
        int16_t type;
        bool manual, typed_bot, typed_top;
        float c1_bot, c2_bot, c3_bot, c1_top, c2_top, c3_top;
    } cases[] = {
        {"singly symmetric I, both flanges typed", section_mono_i, true, true, true, 1.1f, 0.45f, 0.525f, 1.3f,
         0.55f, 0.41f},
        {"welded I: no C3", section_welded_i, true, true, true, 1.1f, 0.45f, 0, 1.3f, 0.55f, 0},
        {"bottom flange typed alone", section_mono_i, true, true, false, 1.1f, 0.45f, 0.525f, 0, 0, 0},
        {"manual input off", section_mono_i, false, true, true, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        section_type = c.type;
        c_manual_on[2] = c.manual;
        c_typed_bot[2] = c.typed_bot;
        c_typed_top[2] = c.typed_top;
        c1_manual_bot[2] = 1.1f;
        c2_manual_bot[2] = 0.45f;
        c3_manual_bot[2] = 0.525f;
        c1_manual_top[2] = 1.3f;
        c2_manual_top[2] = 0.55f;
        c3_manual_top[2] = 0.41f;
        const Bytes b = saved();
        EXPECT_EQ(i16_at(b, 2670 + 4), c.manual ? -1 : 0) << c.label << ": c_manual_on(2)";
        EXPECT_EQ(i16_at(b, 2692 + 4), c.typed_bot ? -1 : 0) << c.label << ": c_typed_bot(2)";
        EXPECT_EQ(i16_at(b, 2714 + 4), c.typed_top ? -1 : 0) << c.label << ": c_typed_top(2)";
        EXPECT_EQ(single_at(b, 2744), c.c1_bot) << c.label << ": c1_manual_bot(2)";
        EXPECT_EQ(single_at(b, 2788), c.c2_bot) << c.label << ": c2_manual_bot(2)";
        EXPECT_EQ(single_at(b, 2832), c.c3_bot) << c.label << ": c3_manual_bot(2)";
        EXPECT_EQ(single_at(b, 2876), c.c1_top) << c.label << ": c1_manual_top(2)";
        EXPECT_EQ(single_at(b, 2920), c.c2_top) << c.label << ": c2_manual_top(2)";
        EXPECT_EQ(single_at(b, 2964), c.c3_top) << c.label << ": c3_manual_top(2)";
    }
}

TEST_F(ProjectWriters, SpansBeyondTheSpanCountAreNotWritten)
{
    // A three-span project with every per-span value set on span 3, then cut to two spans.
    span_count = 3;
    n_nodes = 4;
    span_length[3] = 6.0f;
    top_flange_restrained[3] = -1;
    bot_flange_restrained[3] = -1;
    span_cantilever_mark[3] = "cantilever";
    ltb_k_option_top[3] = 5;
    ltb_k_option_bot[3] = 5;
    ltb_k_top[3] = 0.8f;
    ltb_k_bot[3] = 0.9f;
    ltb_restraints_top[3] = 2;
    ltb_restraints_bot[3] = 3;
    c_manual_on[3] = true;
    c_typed_bot[3] = true;
    c_typed_top[3] = true;
    c1_manual_bot[3] = c2_manual_bot[3] = c3_manual_bot[3] = 1.5f;
    c1_manual_top[3] = c2_manual_top[3] = c3_manual_top[3] = 1.5f;
    web_stiffener_spacing[3] = 6000.0f;
    web_stiffener_flag[3] = 1;
    end_stiffener_type[3] = 1;
    section_type = section_mono_i;
    span_count = 2;
    n_nodes = 3;

    const Bytes b = saved();
    const struct {
        const char* field;
        size_t offset;  // of index 0
        size_t width;
    } per_span[] = {
        {"span_length", 125, 4},          {"top_flange_restrained", 2428, 2}, {"bot_flange_restrained", 2450, 2},
        {"span_cantilever_mark", 2472, 2}, {"ltb_k_option_top", 2494, 2},     {"ltb_k_option_bot", 2516, 2},
        {"ltb_k_top", 2538, 4},           {"ltb_k_bot", 2582, 4},             {"ltb_restraints_top", 2626, 2},
        {"ltb_restraints_bot", 2648, 2},  {"c_manual_on", 2670, 2},           {"c_typed_bot", 2692, 2},
        {"c_typed_top", 2714, 2},         {"c1_manual_bot", 2736, 4},         {"c2_manual_bot", 2780, 4},
        {"c3_manual_bot", 2824, 4},       {"c1_manual_top", 2868, 4},         {"c2_manual_top", 2912, 4},
        {"c3_manual_top", 2956, 4},       {"web_stiffener_spacing", 3002, 4}, {"web_stiffener_flag", 3046, 2},
        {"end_stiffener_type", 3068, 2},
    };
    for (const auto& f : per_span)
        EXPECT_EQ(bytes_at(b, f.offset + 3 * f.width, f.width), repeated(0, f.width)) << f.field << "(3)";
    // Span 2 is written: its k option of the example project, 2 (k = 1.0).
    EXPECT_EQ(i16_at(b, 2494 + 2 * 2), 2);
}

TEST_F(ProjectWriters, InteriorSupportsBecomeSimple)
{
    span_count = 4;
    n_nodes = 5;
    start_support_code = "I";
    end_support_code = "F";
    for (int node = 1; node <= max_nodes; ++node)
        node_support_code[node] = "I";
    (void)saved();
    EXPECT_EQ(node_support_code[1], "I");
    for (int node = 2; node <= 4; ++node)
        EXPECT_EQ(node_support_code[node], "R") << "node " << node;
    EXPECT_EQ(node_support_code[5], "I");
}

TEST_F(ProjectWriters, AStartCodeOfTwoCharactersMovesTheAnnexOneByteOn)
{
    start_support_code = "RR";
    const Bytes b = saved();
    EXPECT_EQ(bytes_at(b, 169, 4), Bytes({0x02, 0x00, 'R', 'R'}));
    EXPECT_EQ(bytes_at(b, 550, 3), Bytes({'E', 'u', 'c'}));
}

TEST_F(ProjectWriters, VariableTextsOfMoreThan30CharactersAreTheRecordLengthFailure)
{
    // The support codes "R" and "R" and 28 characters of span marks: 30, the most the record takes.
    span_cantilever_mark[1] = std::string(14, 'a');
    span_cantilever_mark[2] = std::string(14, 'b');
    EXPECT_EQ(saved().size(), 5059u);

    span_cantilever_mark[2] += "c";
    EXPECT_FALSE(record_bytes(Save_command::save));
    EXPECT_FALSE(record_bytes(Save_command::save_as));
    EXPECT_TRUE(Recorded_message_log().shown.empty()) << "the caller reports it, no writer";
}

TEST_F(ProjectWriters, AValueThatCannotBeStoredFailsItsPartWithTheWritersMessage)
{
    const struct {
        const char* label;
        Project_part part;
        Save_command command;
        const char* message;  // none: ""
    } cases[] = {
        {"model part, Save", Project_part::model, Save_command::save,
         "Error occurred trying to Use Save_bjelk  , please retry."},
        {"model part, Save As", Project_part::model, Save_command::save_as,
         "Error occurred trying to Use SaveAs_bjelk  , please retry."},
        {"steel part, Save", Project_part::steel, Save_command::save,
         "Error occurred during save_EC3 , please retry."},
        {"steel part, Save As: its command reports it", Project_part::steel, Save_command::save_as, ""},
    };
    for (const auto& c : cases) {
        model_reset();
        Recorded_message_log().shown.clear();
        span_count = 2;
        span_length[1] = span_length[2] = 5.0f;
        steel_e_input = 210000.0;
        if (c.part == Project_part::model)
            span_length[2] = std::numeric_limits<float>::infinity();
        else
            steel_e_input = 1e39;  // beyond the range of a single
        Project_record record;
        const bool written = c.part == Project_part::model ? Write_project_model_part(record, c.command)
                                                           : Write_project_steel_part(record, c.command);
        EXPECT_FALSE(written) << c.label;
        const auto& shown = Recorded_message_log().shown;
        if (*c.message == '\0') {
            EXPECT_TRUE(shown.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, "") << "no title of its own";
        EXPECT_EQ(shown[0].icon, Msg_icon::warning);
        EXPECT_EQ(shown[0].buttons, Msg_buttons::ok);
    }
}

// Every filled grid row goes into its row of the record: G trapezoidal load 2 on span 2 and Q2 moment load
// 6 on span 1 (the G span number as a single in column 0, the Q2 span number as an integer of its own).
TEST_F(ProjectWriters, EveryLoadRowGoesIntoItsRecordRow)
{
    Form& g = Window("frm_B_egenlast");
    Form& q2 = Window("frm_B_nyttelast_2");
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"TxtfeltE_t_0", "1"}, {"TxtQ1E_t_0", "3.00"}, {"TxtfeltE_t_1", "2"}, {"TxtQ1E_t_1", "1.00"},
             {"TxtQ2E_t_1", "2.00"}, {"TxtaE_t_1", "4.00"}, {"TxtbE_t_1", "5.00"}})
        g.set_text(field, text);
    for (int row = 0; row < 5; ++row) {
        q2.set_text(Control_name("TxtfeltN_2_m", row), "2");
        q2.set_text(Control_name("TxtmN_2", row), "1.00");
        q2.set_text(Control_name("TxtdN_2", row), Format_number(0.5f * static_cast<float>(row + 1), "0.00"));
    }
    for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{
             {"TxtfeltN_2_m_5", "1"}, {"TxtmN_2_5", "-4.00"}, {"TxtdN_2_5", "2.00"}, {"TxtfeltN_2_j_0", "2"},
             {"TxtQN_2_j_0", "5.00"}})
        q2.set_text(field, text);
    const Bytes b = saved();
    // Row 2 of the G table (11 rows of 4 bytes a column) at 798 + (column x 11 + 2) x 4.
    EXPECT_EQ(bytes_at(b, 798 + 8, 4), single_2) << "span";
    EXPECT_EQ(bytes_at(b, 798 + 52, 4), single_1) << "q1";
    EXPECT_EQ(bytes_at(b, 798 + 96, 4), single_2) << "q2";
    EXPECT_EQ(bytes_at(b, 798 + 140, 4), single_4) << "x1";
    EXPECT_EQ(bytes_at(b, 798 + 184, 4), single_5) << "x2";
    EXPECT_EQ(bytes_at(b, 1018, 2), Bytes({0x02, 0x00})) << "n_load_g_trap";
    // Q2 moment 6: span at 2218 + 12, M at 2232 + 24, x at 2232 + (7 + 6) x 4.
    EXPECT_EQ(bytes_at(b, 2230, 2), Bytes({0x01, 0x00}));
    EXPECT_EQ(bytes_at(b, 2256, 4), Bytes({0x00, 0x00, 0x80, 0xC0})) << "-4.0";
    EXPECT_EQ(bytes_at(b, 2284, 4), single_2);
    EXPECT_EQ(bytes_at(b, 2288, 2), Bytes({0x06, 0x00})) << "n_load_q2_moment";
    EXPECT_EQ(bytes_at(b, 1870, 2), Bytes({0x02, 0x00})) << "Q2 uniform span 1";
    EXPECT_EQ(bytes_at(b, 1884, 4), single_5) << "Q2 uniform q 1";
    EXPECT_EQ(bytes_at(b, 1904, 2), Bytes({0x01, 0x00}));
}

// Save writes the load rows the grids hold, not the lists of the last reading. A row the readers would
// refuse but the file keeps is written as it stands (a span beyond the beam's two, a load of 0, an empty
// load read as 0, a span number typed as 2.4 and read as span 2); a row the file cannot keep (a span text
// that is no span number from 1 to 5, a load that is no number or beyond a single) fails the model part
// with a message that names the row and what is wrong with it, so that Save never drops it without a word
// and the user knows which row to mend (retrying cannot help).
// On a point system and on a comma system whose C library reads numbers with a comma too.
class GridRowOnSystem : public On_decimal_mark<ProjectWriters> {
protected:
    // The text with the system's decimal mark, as the field would show it.
    static std::string shown(std::string text)
    {
        for (char& c : text)
            if (c == '.')
                c = GetParam();
        return text;
    }
};

TEST_P(GridRowOnSystem, IsWrittenAsItStandsOrFailsTheModelPart)
{
    const struct {
        const char* label;
        const char* span;
        const char* p;
        bool written;
        float span_written;
        float p_written;     // kN
        const char* wrong;  // what the message says is wrong with a row not written
    } cases[] = {
        {"beyond the beam", "5", "10.00", true, 5.0f, 10.0f, ""},
        {"load of 0", "1", "0.00", true, 1.0f, 0.0f, ""},
        {"empty load", "2", "", true, 2.0f, 0.0f, ""},
        {"span typed as 2.4", "2.4", "-3.5", true, 2.0f, -3.5f, ""},
        {"span 0", "0", "10.00", false, 0, 0, "the span \"0\" is no span number from 1 to 5."},
        {"span 6", "6", "10.00", false, 0, 0, "the span \"6\" is no span number from 1 to 5."},
        {"span no number", "abc", "10.00", false, 0, 0, "the span \"abc\" is no span number from 1 to 5."},
        {"span of blanks", "   ", "10.00", false, 0, 0, "the span \"   \" is no span number from 1 to 5."},
        {"load no number", "1", "x", false, 0, 0, "P \"x\" is no number."},
        {"load beyond a single", "1", "1e39", false, 0, 0, "P \"1e39\" is no number."},
    };
    Form& g = Window("frm_B_egenlast");
    for (const auto& c : cases) {
        Recorded_message_log().shown.clear();
        g.set_text("TxtfeltE_p_0", c.span);
        g.set_text("TxtpE_0", shown(c.p));
        g.set_text("TxtcE_0", shown("2.00"));
        Project_record record;
        EXPECT_EQ(Write_project_model_part(record, Save_command::save), c.written) << c.label;
        const auto& shown = Recorded_message_log().shown;
        if (!c.written) {
            ASSERT_EQ(shown.size(), 1u) << c.label;
            EXPECT_EQ(shown[0].text, std::string("The project was not saved. G, Point loads, row 1: ") + c.wrong +
                                         " Correct the row in the load dialog, then save again. Nothing was written.")
                << c.label;
            continue;
        }
        EXPECT_TRUE(shown.empty()) << c.label;
        EXPECT_EQ(record.n_load_g_point, 1) << c.label;
        EXPECT_EQ(record.load_g_point(1, 0), c.span_written) << c.label;
        EXPECT_EQ(record.load_g_point(1, 1), c.p_written) << c.label;
        EXPECT_EQ(record.load_g_point(1, 2), 2.0f) << c.label;
    }
}

// The message names the load case, the grid by its frame, the row as counted on screen (empty rows above it
// included), the field by its column's heading and its text, in the program's language, for Save and Save
// As alike; it stands alone, with no writer's "please retry" after it, and the part is not written.
TEST_F(ProjectWriters, ARowTheFileCannotKeepIsNamedInTheProgramsLanguage)
{
    const struct {
        const char* label;
        const char* language;
        Load_case load_case;
        Load_kind kind;
        int row;     // from 0
        int column;  // -1 the span field
        const char* text;
        Save_command command;
        const char* message;
    } cases[] = {
        {"span of a Q2 moment in the last row", "Eng", Load_case::q2, Load_kind::moment, 5, -1, "7", Save_command::save,
         "The project was not saved. Q2, Moment loads, row 6: the span \"7\" is no span number from 1 to 5. "
         "Correct the row in the load dialog, then save again. Nothing was written."},
        {"x1 of a Q1 trapezoid, Save As", "Eng", Load_case::q1, Load_kind::trapezoid, 2, 2, "1-2",
         Save_command::save_as,
         "The project was not saved. Q1, Trapezoidal loads, row 3: x1 \"1-2\" is no number. "
         "Correct the row in the load dialog, then save again. Nothing was written."},
        {"q of a G uniform load, Norwegian", "Nor", Load_case::g, Load_kind::uniform, 1, 0, "1-2", Save_command::save,
         "Prosjektet ble ikke lagret. G, Jevn fordelte laster, rad 2: q \"1-2\" er ikke et tall. "
         "Rett raden i lastvinduet og lagre igjen. Ingenting ble skrevet."},
        {"span of a Q1 point load, Norwegian, Save As", "Nor", Load_case::q1, Load_kind::point, 9, -1, "0",
         Save_command::save_as,
         "Prosjektet ble ikke lagret. Q1, Punkt laster, rad 10: feltet \"0\" er ikke et feltnummer fra 1 til 5. "
         "Rett raden i lastvinduet og lagre igjen. Ingenting ble skrevet."},
    };
    for (const auto& c : cases) {
        // A fresh start: no text of an earlier case stays in a dialog.
        model_reset();
        platform_reset_recorded();
        Main_form_load();
        language_code = c.language;
        const Load_grid& grid = Load_grid_of(c.load_case, c.kind);
        Form& dialog = Window(Load_dialog_of(c.load_case).window_name);
        // The row filled with numbers, then the one field given the text.
        dialog.set_text(grid.span_field(c.row), "1");
        for (int column = 0; column < static_cast<int>(grid.value_columns.size()); ++column)
            dialog.set_text(grid.value_field(column, c.row), "1");
        dialog.set_text(c.column < 0 ? grid.span_field(c.row) : grid.value_field(c.column, c.row), c.text);
        Recorded_message_log().shown.clear();

        Project_record record;
        EXPECT_FALSE(Write_project_model_part(record, c.command)) << c.label;

        const auto& shown = Recorded_message_log().shown;
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0].text, c.message) << c.label;
        EXPECT_EQ(shown[0].title, "") << c.label;
        EXPECT_EQ(shown[0].icon, Msg_icon::warning) << c.label;
        EXPECT_EQ(shown[0].buttons, Msg_buttons::ok) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, GridRowOnSystem, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "point" : "comma");
                         });
}
