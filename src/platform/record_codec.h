// Fixed-length binary records as the project, defaults, scratch and table files store them: little-endian
// 16- and 32-bit integers, 4-byte singles, 8-byte doubles, fixed-length texts (Windows-1252, blank-padded
// when set, zero bytes when never set), variable texts (16-bit length, then the bytes) and booleans as
// 16-bit -1/0. Writer and reader walk a cursor; a field that would run past the record length is not
// written or read and sets overrun(), which the caller reports.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Record_writer {
public:
    explicit Record_writer(size_t record_length);

    void seek(size_t offset) { pos_ = offset; }
    size_t position() const { return pos_; }

    void put_i16(int16_t v);
    void put_i32(int32_t v);
    void put_single(float v);
    void put_double(double v);
    void put_bool(bool v);  // -1 / 0
    // Text converted to Windows-1252 and padded with blanks (or cut) to exactly `length` bytes.
    void put_fixed_text(const std::string& utf8, size_t length);
    void put_var_text(const std::string& utf8);
    void put_bytes(const std::vector<uint8_t>& bytes);

    bool overrun() const { return overrun_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    bool room_for(size_t n);
    void put_raw(const uint8_t* raw, size_t n);
    template <typename T> void put_little_endian(T v);
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
    bool overrun_ = false;
};

class Record_reader {
public:
    // `data` may be shorter than the record: what lies past its end reads as zeros.
    Record_reader(std::vector<uint8_t> data, size_t record_length);

    void seek(size_t offset) { pos_ = offset; }
    size_t position() const { return pos_; }

    int16_t i16();
    int32_t i32();
    float single();
    double dbl();
    bool boolean();  // any non-zero 16-bit value is true
    // Windows-1252 text of `length` bytes as UTF-8; trailing zero bytes (never set) are dropped.
    std::string fixed_text(size_t length);
    std::string var_text();

    bool overrun() const { return overrun_; }

private:
    bool take(size_t n, uint8_t* out);
    std::vector<uint8_t> data_;
    size_t length_;
    size_t pos_ = 0;
    bool overrun_ = false;
};

// One byte per character; a character that Windows-1252 lacks becomes "?". The five bytes the code page
// leaves unassigned stand for the characters U+0081, U+008D, U+008F, U+0090 and U+009D, so any byte string
// converts to text and back unchanged. A byte
// that does not begin a valid UTF-8 sequence also becomes "?", and the character after it is kept.
std::string Utf8_to_cp1252(const std::string& utf8);
// True when Windows-1252 has a byte for the character (a text of such characters survives a file unchanged).
bool Cp1252_holds(char32_t c);
std::string Cp1252_to_utf8(const std::string& bytes);
// The text left-aligned in a field of `length` characters: cut after `length`, else padded with blanks.
std::string Fixed_length_text(const std::string& utf8, size_t length);
// What a box shows of a fixed-length text: the text without the blanks that pad it.
std::string Without_padding(const std::string& utf8);
// The fixed-length text to keep for what a box shows: `kept` itself while the box still shows it as
// Without_padding gave it (so that a text read from a file goes back to it byte for byte, the zero bytes of
// one never set included), else the box's text left-aligned in `length` characters.
std::string Fixed_length_text_of_box(const std::string& shown, const std::string& kept, size_t length);
// The UTF-8 bytes of one character.
std::string Utf8_of(char32_t c);
// The first `count` characters of the text (all of a shorter one); a character is counted whole, however
// many bytes it takes.
std::string First_characters(const std::string& utf8, size_t count);

// Whole-file helpers. Reading gives nullopt when the file cannot be opened.
std::optional<std::vector<uint8_t>> Read_file_bytes(const std::string& path);

// The first bytes of a file chosen by the user, read so that no file can stall or flood the program: at
// most `max_bytes`, and only from a regular file. A FIFO, a device or a folder in its place is unreadable
// at once (it is opened without waiting for a writer), and a huge file costs no more than `max_bytes`.
struct File_head {
    enum class Outcome { read, missing, unreadable } outcome = Outcome::unreadable;
    std::vector<uint8_t> bytes;  // what was read, when read
};
// `missing`: no file of that name (nor its folder). `unreadable`: anything else that keeps it from being
// read (no permission, not a regular file, a read error).
File_head Read_regular_file_head(const std::string& path, size_t max_bytes);
// Writes to a temporary file of its own in the target's folder (made exclusively, so two writers never
// share it), syncs it to the disk and only then renames it over the target: a reader finds the old file
// or the new one whole, and a failed write leaves the old file as it was. False on a failure, with errno
// telling why. The target is the file at the end of a symbolic link's chain (the link stays a link; a link
// that points nowhere makes its target). An existing target that is not a regular file, or whose mode gives
// the user no write bit (root judged by the owner's bits), is refused and left as it is; otherwise the new
// file takes its permission bits (st_mode & 07777) and, where the user may give it, its owner. A second
// hard link of the old file keeps the old contents.
[[nodiscard]] bool Write_file_bytes_atomic(const std::string& path, const std::vector<uint8_t>& bytes);
