// Files of fixed-length records, read and written record by record, with and without a held descriptor.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/random_access_file.h"
#include "platform/record_codec.h"
#include "support/fixture_folder.h"

namespace {
// Two different 4-byte records, so a read that returns the wrong slot shows up as a mismatch.
const std::vector<uint8_t> record_a{1, 2, 3, 4};
const std::vector<uint8_t> record_b{9, 8, 7, 6};

TEST(RandomAccessFile, RecordsInPlaceAndZerosBeforeTheFirstOneWritten)
{
    Fixture_folder folder;
    const std::string path = folder.path() + "/records";
    // Records are numbered from 1, and record n starts at byte (n-1)*4, so writing record 3 first
    // makes a 12-byte file that starts with 8 zeros.
    ASSERT_TRUE(Write_record_at(path, 3, record_a));
    ASSERT_TRUE(Write_record_at(path, 1, record_b));
    EXPECT_EQ(Read_record_at(path, 3, 4), record_a);
    EXPECT_EQ(Read_record_at(path, 1, 4), record_b);
    // Record 2 was never written, but it lies inside the file, so it reads back as the zeros that
    // fill the gap.
    EXPECT_EQ(Read_record_at(path, 2, 4), std::vector<uint8_t>(4, 0));
    EXPECT_FALSE(Read_record_at(path, 4, 4).has_value());  // past the end of the file
    // Numbering starts at 1, so record 0 has no place and reads as no value.
    EXPECT_FALSE(Read_record_at(path, 0, 4).has_value());
    EXPECT_FALSE(Read_record_at(folder.path() + "/missing", 1, 4).has_value());
}

TEST(RandomAccessFile, HeldFileIsTheSameFileForEveryoneElse)
{
    Fixture_folder folder;
    const std::string path = folder.path() + "/records";
    {
        // Holding with true makes the file at once, before any record is written.
        const Held_record_file held(path, true);
        ASSERT_TRUE(std::filesystem::exists(path));
        ASSERT_TRUE(Write_record_at(path, 2, record_a));
        // Another reader sees the record at once, and the held file sees what others write.
        const auto bytes = Read_file_bytes(path);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 0, 0, 0, 1, 2, 3, 4}));
        // Rewriting the file as 4 bytes shortens it while it is held.
        folder.write_bytes("records", {5, 5, 5, 5});
        EXPECT_EQ(Read_record_at(path, 1, 4), (std::vector<uint8_t>{5, 5, 5, 5}));
        // The file now ends inside record 2.
        EXPECT_FALSE(Read_record_at(path, 2, 4).has_value());
    }
    ASSERT_TRUE(Write_record_at(path, 2, record_b));
    EXPECT_EQ(Read_record_at(path, 2, 4), record_b);
}

TEST(RandomAccessFile, HoldForReadingLeavesAMissingFileMissing)
{
    Fixture_folder folder;
    const std::string path = folder.path() + "/records";
    const std::string other = folder.path() + "/other";
    {
        // Holding with false does not make the file.
        const Held_record_file held(path, false);
        const Held_record_file inner(other, true);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(Read_record_at(path, 1, 4).has_value());
        ASSERT_TRUE(Write_record_at(other, 1, record_a));
        EXPECT_EQ(Read_record_at(other, 1, 4), record_a);
    }
    // The record written while the file was held stays after both holds end.
    EXPECT_EQ(Read_record_at(other, 1, 4), record_a);
}
}
