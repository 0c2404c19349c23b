// The profile-table readers: record counts, rows left 0, extra records, short and missing files, the
// start-up message that names them, and the shipped tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/record_codec.h"
#include "sections/missing_data_files.h"
#include "sections/profile_table_readers.h"
#include "sections/section_dispatcher.h"
#include "support/fixture_folder.h"
#include "support/section_helpers.h"

namespace {
// `records` records of K singles; value of record r, column c (1-based) = 1000 r + c, unless overridden.
std::vector<uint8_t> table_bytes(int k, int records)
{
    Record_writer writer(static_cast<size_t>(k * records * 4));
    for (int r = 0; r < records; ++r)
        for (int c = 1; c <= k; ++c)
            writer.put_single(static_cast<float>(1000 * r + c));
    return writer.bytes();
}

class ProfileTableReaders : public testing::Test {
protected:
    Fixture_folder folder;
    void SetUp() override { program_folder = folder.path(); }
};

TEST_F(ProfileTableReaders, HeaOf1056BytesFillsRows0To23)
{
    auto bytes = table_bytes(11, 24);
    ASSERT_EQ(bytes.size(), 1056u);
    // Column 8 of row 5 is Iy in 10^6 mm4: 275.5 stands for 275.5e6 mm4.
    Record_writer iy(4);
    iy.put_single(275.5f);
    std::copy(iy.bytes().begin(), iy.bytes().end(), bytes.begin() + (5 * 11 + 7) * 4);
    folder.write_bytes("hea.dat", bytes);

    EXPECT_TRUE(Read_table_hea());
    EXPECT_EQ(profile_table_hea[0][1], 1.0f);
    EXPECT_EQ(profile_table_hea[23][11], 23011.0f);
    EXPECT_EQ(profile_table_hea[5][8], 275.5f);
    for (int row = 24; row <= 28; ++row)
        for (int column = 0; column <= 11; ++column)
            EXPECT_EQ(profile_table_hea[row][column], 0.0f) << row << "," << column;
    EXPECT_EQ(profile_table_hea[0][0], 0.0f);
}

TEST_F(ProfileTableReaders, UbpWithExtraRecordsStoresEighteen)
{
    folder.write_bytes("ubp.dat", table_bytes(19, 25));
    EXPECT_TRUE(Read_table_ubp());
    EXPECT_EQ(profile_table_ubp[17][1], 17001.0f);
    EXPECT_EQ(profile_table_ubp[17][19], 17019.0f);
}

TEST_F(ProfileTableReaders, UpeKeepsTwBeforeTfAndRhsHBeforeB)
{
    // Columns land by position: UPE column 3 is tw and 4 tf; RHS column 1 is h and 2 b.
    Record_writer upe(14 * 14 * 4);
    for (float v : {80.0f, 50.0f, 4.0f, 7.0f})
        upe.put_single(v);
    folder.write_bytes("upe.dat", upe.bytes());
    Record_writer rhs(9 * 158 * 4);
    for (float v : {100.0f, 50.0f, 5.0f})
        rhs.put_single(v);
    folder.write_bytes("rhs.dat", rhs.bytes());

    EXPECT_TRUE(Read_table_upe());
    EXPECT_TRUE(Read_table_rhs());
    EXPECT_EQ(profile_table_upe[0][3], 4.0f);
    EXPECT_EQ(profile_table_upe[0][4], 7.0f);
    EXPECT_EQ(profile_table_rhs[0][1], 100.0f);
    EXPECT_EQ(profile_table_rhs[0][2], 50.0f);
}

TEST_F(ProfileTableReaders, AShortFileLeavesTheRestZeroAndIsReported)
{
    auto bytes = table_bytes(10, 18);
    bytes.resize(4 * 10 * 3 + 8);  // three records and two values
    folder.write_bytes("ipe.dat", bytes);
    EXPECT_FALSE(Read_table_ipe());
    EXPECT_EQ(profile_table_ipe[3][2], 3002.0f);
    EXPECT_EQ(profile_table_ipe[3][3], 0.0f);
    EXPECT_EQ(profile_table_ipe[17][10], 0.0f);
}

TEST_F(ProfileTableReaders, MissingFilesAreNamedInOneMessage)
{
    folder.write_bytes("hea.dat", table_bytes(11, 24));
    const auto incomplete = Read_profile_tables();
    ASSERT_EQ(incomplete.size(), 16u);
    EXPECT_EQ(incomplete.front(), "heb.dat");
    EXPECT_EQ(incomplete.back(), "pfc.dat");
    EXPECT_EQ(profile_table_heb[5][8], 0.0f);

    Report_missing_data_files(incomplete);
    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Program data");
    EXPECT_NE(shown[0].text.find("heb.dat"), std::string::npos);
    EXPECT_NE(shown[0].text.find("pfc.dat"), std::string::npos);
    EXPECT_EQ(shown[0].text.find("hea.dat"), std::string::npos);
}

struct Short_table_case {
    const char* label;
    const char* file;
    size_t k;           // singles per record
    size_t records_kept;  // the file is cut after these
    void (*choose_section)();  // a row within the records kept
};

class SectionFromAShortTable : public ProfileTableReaders, public testing::WithParamInterface<Short_table_case> {};

// The rows that were read may belong to a damaged table or another one: a section from a table whose file
// was short is not verifiable, even where its own row was read whole (it once gave verified figures).
TEST_P(SectionFromAShortTable, IsNotVerifiableWhateverItsRow)
{
    const Short_table_case& c = GetParam();
    Use_one_table_grade_s355();
    c.choose_section();
    auto bytes = *Read_file_bytes(std::string(ZOLM_BUILD_DATA_DIR) + "/" + c.file);

    folder.write_bytes(c.file, bytes);
    ASSERT_TRUE(Read_profile_tables().size() == 16u);
    Calc_section(1);
    ASSERT_TRUE(sec_valid) << "the whole table gives a section";

    bytes.resize(c.k * c.records_kept * 4);
    folder.write_bytes(c.file, bytes);
    const auto incomplete = Read_profile_tables();
    EXPECT_EQ(incomplete.size(), 17u);
    Calc_section(1);
    EXPECT_FALSE(sec_valid);
}

INSTANTIATE_TEST_SUITE_P(
    Families, SectionFromAShortTable,
    testing::Values(Short_table_case{"hea_200", "hea.dat", 11, 6,
                                     [] {
                                         section_type = section_hea;
                                         row_hea = 5;
                                     }},
                    Short_table_case{"uc", "uc.dat", 19, 6,
                                     [] {
                                         section_type = section_british_u;
                                         british_u_subtype = british_uc;
                                         row_uc = 5;
                                     }},
                    Short_table_case{"rhs", "rhs.dat", 9, 60,
                                     [] {
                                         section_type = section_rhs_hot;
                                         row_rhs = 50;
                                     }}),
    [](const testing::TestParamInfo<Short_table_case>& info) { return std::string(info.param.label); });

TEST_F(ProfileTableReaders, NothingIsShownWhenEveryTableIsComplete)
{
    Report_missing_data_files({});
    EXPECT_TRUE(Recorded_message_log().shown.empty());
}

TEST(ShippedProfileTables, EveryFileLoadsItsFullRecordCount)
{
    program_folder = ZOLM_BUILD_DATA_DIR;
    EXPECT_TRUE(Read_profile_tables().empty());
    // The last record of every table holds its designation or depth; the row after it stays 0. Figures from
    // the catalogue lists: HEA/HEB/HEM 1000, IPE 600, UPE 400, INP 600, UNP 400; the British tables end with
    // their smallest section (UB 127x76x13, UC 152x152x23, UBP 203x203x45, J 76x76x13, CH 76x38x7,
    // PFC 100x50x10); hollow tables end with 400x400, 500x300.
    EXPECT_EQ(profile_table_hea[23][1], 1000.0f);
    EXPECT_EQ(profile_table_heb[23][1], 1000.0f);
    EXPECT_EQ(profile_table_hem[23][1], 1000.0f);
    EXPECT_EQ(profile_table_ipe[17][1], 600.0f);
    EXPECT_EQ(profile_table_upe[13][1], 400.0f);
    EXPECT_EQ(profile_table_shs[100][1], 400.0f);
    EXPECT_EQ(profile_table_rhs[157][1], 500.0f);
    EXPECT_EQ(profile_table_cfshs[98][1], 400.0f);
    EXPECT_EQ(profile_table_cfrhs[115][1], 500.0f);
    EXPECT_EQ(profile_table_inp[20][1], 600.0f);
    EXPECT_EQ(profile_table_unp[15][1], 400.0f);
    EXPECT_EQ(profile_table_ub[80][1], 127.0f);
    EXPECT_EQ(profile_table_ubp[17][1], 203.0f);
    EXPECT_EQ(profile_table_uc[30][1], 152.0f);
    EXPECT_EQ(profile_table_j[12][1], 76.0f);
    EXPECT_EQ(profile_table_ch[16][1], 76.0f);
    EXPECT_EQ(profile_table_pfc[15][1], 100.0f);
    EXPECT_EQ(profile_table_hea[24][1], 0.0f);
    EXPECT_EQ(profile_table_shs[101][1], 0.0f);
    EXPECT_EQ(profile_table_ub[81][1], 0.0f);
    EXPECT_EQ(profile_table_j[13][1], 0.0f);
}
}
