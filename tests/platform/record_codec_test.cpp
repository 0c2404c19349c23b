// Fixed-length records: byte layout, round trip, short files and fields that run past the record.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <limits>

#include "platform/record_codec.h"
#include "support/fixture_folder.h"

namespace {
TEST(RecordCodec, RoundTripGivesTheSameBytes)
{
    Record_writer w(40);
    w.put_i16(-2);
    w.put_single(2.5f);
    w.put_double(1.185216e9);
    w.put_fixed_text("Uk", 3);
    w.put_var_text("HEA 200");
    w.put_bool(true);
    w.put_i32(70000);
    ASSERT_FALSE(w.overrun());
    const auto bytes = w.bytes();
    ASSERT_EQ(bytes.size(), 40u);
    // Offsets: i16 0-1, single 2-5, double 6-13, fixed text 14-16, length 17-18, text 19-25, bool 26-27.
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[14], 'U');
    EXPECT_EQ(bytes[15], 'k');
    EXPECT_EQ(bytes[16], ' ');
    EXPECT_EQ(bytes[17], 7);
    EXPECT_EQ(bytes[26], 0xFF);
    EXPECT_EQ(bytes[27], 0xFF);

    Record_reader r(bytes, 40);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.single(), 2.5f);
    EXPECT_EQ(r.dbl(), 1.185216e9);
    EXPECT_EQ(r.fixed_text(3), "Uk ");
    EXPECT_EQ(r.var_text(), "HEA 200");
    EXPECT_TRUE(r.boolean());
    EXPECT_EQ(r.i32(), 70000);
    EXPECT_FALSE(r.overrun());

    Record_writer again(40);
    again.put_i16(-2);
    again.put_single(2.5f);
    again.put_double(1.185216e9);
    again.put_fixed_text("Uk ", 3);
    again.put_var_text("HEA 200");
    again.put_bool(true);
    again.put_i32(70000);
    EXPECT_EQ(again.bytes(), bytes);
}

TEST(RecordCodec, ShortFileReadsAsZerosPastItsEnd)
{
    Record_reader r({0x01, 0x00, 0x02}, 16);
    EXPECT_EQ(r.i16(), 1);
    EXPECT_EQ(r.i16(), 2);  // one byte from the file, one zero
    EXPECT_EQ(r.dbl(), 0.0);
    EXPECT_EQ(r.fixed_text(2), "");  // never written: zero bytes
    EXPECT_FALSE(r.overrun());
}

TEST(RecordCodec, VariableTextPastTheRecordIsReported)
{
    Record_writer w(6);
    w.put_var_text("ABCDEFGH");
    EXPECT_TRUE(w.overrun());

    // A stated length of 10 in a 6-byte record.
    Record_reader r({10, 0, 'A', 'B', 'C', 'D'}, 6);
    EXPECT_EQ(r.var_text(), "");
    EXPECT_TRUE(r.overrun());
}

TEST(RecordCodec, NorwegianLettersAreWindows1252)
{
    Record_writer w(4);
    w.put_fixed_text("Frå", 4);
    EXPECT_EQ(w.bytes()[2], 0xE5);
    Record_reader r(w.bytes(), 4);
    EXPECT_EQ(r.fixed_text(4), "Frå ");
    EXPECT_EQ(Cp1252_to_utf8("\x80"), "\xE2\x82\xAC");
}

// Windows-1252 leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D unassigned; a text holding them once came back with
// "?" in their place.
TEST(RecordCodec, EveryByteFrom0x80To0x9FSurvivesARoundTrip)
{
    std::string bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes += static_cast<char>(b);
    const std::string text = Cp1252_to_utf8(bytes);
    EXPECT_EQ(text.find('?'), std::string::npos);
    EXPECT_EQ(Utf8_to_cp1252(text), bytes);
    // The unassigned bytes read as the control characters of the same number (U+0081 is C2 81 in UTF-8).
    EXPECT_EQ(Cp1252_to_utf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
}

TEST(RecordCodec, ACharacterWindows1252LacksBecomesOneQuestionMark)
{
    const struct {
        const char* label;
        const char* text;
        const char* bytes;
    } cases[] = {
        {"check mark U+2713", "\xE2\x9C\x93", "?"},
        {"U+0080, whose byte 0x80 is the euro sign", "\xC2\x80", "?"},
        {"a character of four bytes (U+1F600)", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"euro sign and en dash", "\xE2\x82\xAC\xE2\x80\x93", "\x80\x96"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8_to_cp1252(c.text), c.bytes) << c.label;
}

// What a text box of a file's text takes: the characters of the published Windows-1252 table (ASCII, the
// Latin-1 block from U+00A0, the 27 characters of 0x80..0x9F) and the five controls that stand for its
// unassigned bytes; nothing else.
TEST(RecordCodec, Windows1252HoldsTheCharactersOfItsTable)
{
    const struct {
        const char* label;
        char32_t c;
        bool held;
    } cases[] = {
        {"A", U'A', true},
        {"e acute U+00E9", U'\u00E9', true},
        {"no-break space U+00A0", U'\u00A0', true},
        {"y diaeresis U+00FF", U'\u00FF', true},
        {"euro sign U+20AC (0x80)", U'\u20AC', true},
        {"Y diaeresis U+0178 (0x9F)", U'\u0178', true},
        {"U+0081, byte 0x81 unassigned", U'\u0081', true},
        {"U+0080, whose byte is the euro sign", U'\u0080', false},
        {"combining acute U+0301", U'\u0301', false},
        {"A macron U+0100", U'\u0100', false},
        {"CJK U+6771", U'\u6771', false},
        {"replacement character U+FFFD", U'\uFFFD', false},
        {"emoji U+1F600", U'\U0001F600', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252_holds(c.c), c.held) << c.label;
}

TEST(RecordCodec, FixedLengthTextCountsCharactersNotBytes)
{
    const struct {
        const char* label;
        std::string text;
        size_t length;
        std::string expected;
    } cases[] = {
        {"empty", "", 3, "   "},
        {"padded", "Uk", 3, "Uk "},
        {"exact", "Eng", 3, "Eng"},
        {"cut", "General section", 7, "General"},
        {"two-byte letters count once", "\xC3\x98st", 4, "\xC3\x98st "},
        {"cut after a three-byte character", "a\xE2\x82\xAC\xE2\x82\xAC", 2, "a\xE2\x82\xAC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fixed_length_text(c.text, c.length), c.expected) << c.label;
}

// A box shows a fixed-length text without the blanks that pad it; what it shows is stored padded again,
// except that a text it still shows unchanged is kept as it came, so that a file opened and saved unchanged
// keeps its bytes (its zero bytes too, which an empty text stands for).
TEST(RecordCodec, ABoxShowsItsTextUnpaddedAndKeepsItWhileUnchanged)
{
    const std::string pad49(49, ' ');
    const struct {
        const char* label;
        std::string kept;
        std::string shown;   // what the box shows of `kept`
        std::string typed;   // what the box holds when it is stored
        std::string stored;
    } cases[] = {
        {"unchanged", "Project 1 X" + pad49, "Project 1 X", "Project 1 X", "Project 1 X" + pad49},
        {"a blank and a letter added at the end", "Project 1 X" + pad49, "Project 1 X", "Project 1 X Y",
         "Project 1 X Y" + std::string(47, ' ')},
        {"never set, unchanged: stays empty (zero bytes)", "", "", "", ""},
        {"never set, typed into", "", "", "B", "B" + std::string(59, ' ')},
        {"emptied: 60 blanks", "Project 1 X" + pad49, "Project 1 X", "", std::string(60, ' ')},
        {"leading blanks are the user's", "  A" + std::string(57, ' '), "  A", "  A", "  A" + std::string(57, ' ')},
        {"a line break an older version stored, unchanged", "Girder G3\r\n" + pad49, "Girder G3\r\n",
         "Girder G3\r\n", "Girder G3\r\n" + pad49},
        {"full, no padding", std::string(60, 'x'), std::string(60, 'x'), std::string(60, 'x'), std::string(60, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Without_padding(c.kept), c.shown) << c.label;
        EXPECT_EQ(Fixed_length_text_of_box(c.typed, c.kept, 60), c.stored) << c.label;
    }
}

// A stated length of 0xFFFF once read as -1, an empty text, and the reading went on as if nothing were wrong.
TEST(RecordCodec, AVariableTextLengthOf0xFFFFRunsPastTheRecord)
{
    Record_reader r({0xFF, 0xFF, 'A', 'B'}, 4);
    EXPECT_EQ(r.var_text(), "");
    EXPECT_TRUE(r.overrun());
}

TEST(RecordCodec, AFileOfMoreThanOneBlockReadsWhole)
{
    const Fixture_folder folder;
    std::vector<uint8_t> bytes(10000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    folder.write_bytes("big.dat", bytes);
    EXPECT_EQ(Read_file_bytes(folder.path() + "/big.dat"), bytes);
}

// A folder where a file is looked for once ended the program with an exception from the read.
TEST(RecordCodec, AFolderInPlaceOfAFileIsNotReadable)
{
    const Fixture_folder folder;
    EXPECT_FALSE(Read_file_bytes(folder.path()));
    EXPECT_FALSE(Read_file_bytes(folder.path() + "/missing.dat"));
}
}

namespace {
// A cursor sought to the largest offset once wrapped the bounds check around and read before the record.
TEST(RecordCodec, ACursorFarPastTheRecordIsAnOverrunNotAWrap)
{
    Record_reader r({1, 2, 3, 4}, 4);
    r.seek(std::numeric_limits<size_t>::max() - 1);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_TRUE(r.overrun());

    Record_writer w(4);
    w.seek(std::numeric_limits<size_t>::max() - 1);
    w.put_i32(7);
    EXPECT_TRUE(w.overrun());
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

struct Utf8_case {
    const char* label;
    std::string utf8;
    std::string cp1252;
};

class Utf8ToCp1252 : public testing::TestWithParam<Utf8_case> {};

TEST_P(Utf8ToCp1252, ConvertsValidTextAndMarksBrokenSequences)
{
    EXPECT_EQ(Utf8_to_cp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToCp1252,
    testing::Values(Utf8_case{"ascii", "HEA 200", "HEA 200"},
                    Utf8_case{"norwegian_letters", "Bjørn Ås", "Bj\xF8rn \xC5s"},
                    Utf8_case{"euro_three_bytes", "\xE2\x82\xAC 5", "\x80 5"},
                    Utf8_case{"outside_cp1252", "\xE4\xB8\xAD", "?"},
                    Utf8_case{"four_bytes", "a\xF0\x9F\x98\x80z", "a?z"},
                    // A lead byte without its continuation once swallowed the letter after it.
                    Utf8_case{"lead_then_letter", "\xC3" "A", "?A"},
                    Utf8_case{"three_byte_lead_cut", "\xE2\x82" "B", "??B"},
                    Utf8_case{"lead_at_end", "x\xC3", "x?"},
                    Utf8_case{"stray_continuation", "\x80" "C", "?C"},
                    Utf8_case{"overlong_slash", "\xC0\xAF", "??"}),
    [](const testing::TestParamInfo<Utf8_case>& info) { return std::string(info.param.label); });

TEST(RecordCodec, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile)
{
    const Fixture_folder folder;
    const std::string path = folder.path() + "/settings.dat";
    folder.write_bytes("settings.dat", {9, 9, 9});
    ASSERT_TRUE(Write_file_bytes_atomic(path, {1, 2, 3, 4}));
    EXPECT_EQ(Read_file_bytes(path), (std::vector<uint8_t>{1, 2, 3, 4}));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

namespace fs = std::filesystem;

// The permission bits of a file (not following a link).
fs::perms permission_bits(const std::string& path)
{
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

size_t entries_in(const std::string& folder)
{
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    return entries;
}

// The user made the file read-only: the save is refused, and the file keeps its bytes and its mode. The
// tests run as root in CI, who could write it all the same: root is judged by the owner's bits.
TEST(RecordCodec, AtomicWriteRefusesAFileWithoutAWriteBitAndLeavesIt)
{
    const Fixture_folder folder;
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read | fs::perms::group_all | fs::perms::others_all}) {
        const std::string path = folder.path() + "/project.zec3";
        fs::remove(path);
        folder.write_bytes("project.zec3", {9, 9, 9});
        fs::permissions(path, mode);
        errno = 0;
        EXPECT_FALSE(Write_file_bytes_atomic(path, {1, 2, 3, 4}));
        EXPECT_EQ(errno, EACCES);
        EXPECT_EQ(Read_file_bytes(path), (std::vector<uint8_t>{9, 9, 9}));
        EXPECT_EQ(permission_bits(path), mode);
        EXPECT_EQ(entries_in(folder.path()), 1u) << "no temporary file is left";
    }
}

TEST(RecordCodec, AtomicWriteKeepsTheFilesPermissions)
{
    const Fixture_folder folder;
    const struct {
        fs::perms mode;
        const char* label;
    } cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, "0640"},
        {fs::perms::owner_read | fs::perms::owner_write, "0600"},
        {fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all, "0777"},
        {fs::perms::owner_write, "0200: written, never read"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.path() + "/project.zec3";
        fs::remove(path);
        folder.write_bytes("project.zec3", {9});
        fs::permissions(path, c.mode);
        ASSERT_TRUE(Write_file_bytes_atomic(path, {1, 2})) << c.label;
        EXPECT_EQ(permission_bits(path), c.mode) << c.label;
        fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(Read_file_bytes(path), (std::vector<uint8_t>{1, 2})) << c.label;
    }
}

// A link, also a relative one through a second link, stays a link: the file at its end takes the new
// bytes, with its own mode. A link that points nowhere makes the file it names.
TEST(RecordCodec, AtomicWriteWritesThroughSymbolicLinks)
{
    const Fixture_folder folder;
    fs::create_directory(folder.path() + "/projects");
    folder.write_bytes("projects/beam.zec3", {9, 9});
    fs::permissions(folder.path() + "/projects/beam.zec3",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("projects/beam.zec3", folder.path() + "/middle.zec3");
    fs::create_symlink(folder.path() + "/middle.zec3", folder.path() + "/link.zec3");

    ASSERT_TRUE(Write_file_bytes_atomic(folder.path() + "/link.zec3", {1, 2, 3}));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/link.zec3"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/middle.zec3"));
    EXPECT_EQ(Read_file_bytes(folder.path() + "/projects/beam.zec3"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(permission_bits(folder.path() + "/projects/beam.zec3"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries_in(folder.path() + "/projects"), 1u);

    fs::create_symlink("made.zec3", folder.path() + "/dangling.zec3");
    ASSERT_TRUE(Write_file_bytes_atomic(folder.path() + "/dangling.zec3", {7}));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/dangling.zec3"));
    EXPECT_EQ(Read_file_bytes(folder.path() + "/made.zec3"), (std::vector<uint8_t>{7}));

    // The read-only rule holds for the file at the link's end.
    fs::permissions(folder.path() + "/projects/beam.zec3", fs::perms::owner_read);
    EXPECT_FALSE(Write_file_bytes_atomic(folder.path() + "/link.zec3", {4}));
    EXPECT_EQ(Read_file_bytes(folder.path() + "/projects/beam.zec3"), (std::vector<uint8_t>{1, 2, 3}));

    fs::create_symlink("loop_b.zec3", folder.path() + "/loop_a.zec3");
    fs::create_symlink("loop_a.zec3", folder.path() + "/loop_b.zec3");
    errno = 0;
    EXPECT_FALSE(Write_file_bytes_atomic(folder.path() + "/loop_a.zec3", {4}));
    EXPECT_EQ(errno, ELOOP);
}

// The new file replaces the name; a second hard link of the old file keeps the old bytes.
TEST(RecordCodec, AtomicWriteLeavesASecondHardLinkWithTheOldBytes)
{
    const Fixture_folder folder;
    folder.write_bytes("project.zec3", {9});
    fs::create_hard_link(folder.path() + "/project.zec3", folder.path() + "/copy.zec3");
    ASSERT_TRUE(Write_file_bytes_atomic(folder.path() + "/project.zec3", {1}));
    EXPECT_EQ(Read_file_bytes(folder.path() + "/project.zec3"), (std::vector<uint8_t>{1}));
    EXPECT_EQ(Read_file_bytes(folder.path() + "/copy.zec3"), (std::vector<uint8_t>{9}));
}

// Only a regular file is replaced: a folder or a FIFO under the name stays.
TEST(RecordCodec, AtomicWriteReplacesNothingButARegularFile)
{
    const Fixture_folder folder;
    fs::create_directory(folder.path() + "/folder.zec3");
    EXPECT_FALSE(Write_file_bytes_atomic(folder.path() + "/folder.zec3", {1}));
    EXPECT_TRUE(fs::is_directory(folder.path() + "/folder.zec3"));
    ASSERT_EQ(::mkfifo((folder.path() + "/fifo.zec3").c_str(), 0644), 0);
    EXPECT_FALSE(Write_file_bytes_atomic(folder.path() + "/fifo.zec3", {1}));
    EXPECT_TRUE(fs::is_fifo(folder.path() + "/fifo.zec3"));
}

TEST(RecordCodec, AtomicWriteIntoAMissingFolderFailsAndTellsWhy)
{
    const Fixture_folder folder;
    errno = 0;
    EXPECT_FALSE(Write_file_bytes_atomic(folder.path() + "/missing/settings.dat", {1}));
    EXPECT_EQ(errno, ENOENT);
}
}
