// Fixed-length record reader and writer, Windows-1252 conversion and whole-file helpers.
#include "platform/record_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

// Numbers are copied byte for byte between memory and the record, whose byte order is little-endian; a
// float and a double must also be the IEEE singles and doubles the files hold.
static_assert(std::endian::native == std::endian::little, "the record codec needs a little-endian machine");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the record codec needs IEEE 754 singles and doubles");

namespace {
// A byte that continues a UTF-8 sequence starts no character.
bool starts_character(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Windows-1252 0x80..0x9F; 0 marks the five codes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D). Those read as the control characters U+0081 ... of the same number and write back as that byte, so
// every byte of a text survives a round trip through a file.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}

std::string Utf8_of(char32_t c)
{
    std::string out;
    append_utf8(out, c);
    return out;
}

std::string Cp1252_to_utf8(const std::string& bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b <= 0x9F)
            append_utf8(out, cp1252_high[b - 0x80] ? cp1252_high[b - 0x80] : b);
        else
            append_utf8(out, b);
    }
    return out;
}

namespace {
bool continuation(const std::string& text, size_t i)
{
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
}

// The character that starts at `i` and the bytes it takes. A lead byte whose continuation bytes are
// missing or are not continuation bytes stands alone for a '?', so the character after it is kept
// ("\xC3A" gives "?A"); a valid sequence decodes as it is.
char32_t decode_utf8(const std::string& text, size_t i, size_t& length)
{
    const unsigned char b = static_cast<unsigned char>(text[i]);
    length = 1;
    size_t n = 0;
    char32_t c = 0;
    if (b < 0x80)
        return b;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07;
    } else {
        return U'?';
    }
    for (size_t k = 1; k < n; ++k) {
        if (!continuation(text, i + k))
            return U'?';
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    length = n;
    return c;
}
}

namespace {
// The byte that stands for the character in Windows-1252, if the code page has one.
std::optional<char> cp1252_byte(char32_t c)
{
    const bool unassigned = c >= 0x80 && c <= 0x9F && cp1252_high[c - 0x80] == 0;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || unassigned)
        return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (cp1252_high[k] && cp1252_high[k] == c)
            return static_cast<char>(0x80 + k);
    return std::nullopt;
}
}

bool Cp1252_holds(char32_t c)
{
    return cp1252_byte(c).has_value();
}

std::string Utf8_to_cp1252(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = 1;
        const char32_t c = decode_utf8(utf8, i, n);
        i += n;
        out += cp1252_byte(c).value_or('?');
    }
    return out;
}

std::string First_characters(const std::string& utf8, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < utf8.size(); ++i)
        if (starts_character(utf8[i]) && characters++ == count)
            return utf8.substr(0, i);
    return utf8;
}

std::string Fixed_length_text(const std::string& utf8, size_t length)
{
    std::string out = First_characters(utf8, length);
    const auto characters = static_cast<size_t>(std::count_if(out.begin(), out.end(), starts_character));
    out.append(length - characters, ' ');
    return out;
}

std::string Without_padding(const std::string& utf8)
{
    const size_t end = utf8.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : utf8.substr(0, end + 1);
}

std::string Fixed_length_text_of_box(const std::string& shown, const std::string& kept, size_t length)
{
    if (shown == Without_padding(kept))
        return kept;
    return Fixed_length_text(shown, length);
}

Record_writer::Record_writer(size_t record_length) : bytes_(record_length, 0) {}

bool Record_writer::room_for(size_t n)
{
    // Written so that a cursor sought far past the record cannot wrap the sum around.
    if (n > bytes_.size() || pos_ > bytes_.size() - n) {
        overrun_ = true;
        return false;
    }
    return true;
}

void Record_writer::put_raw(const uint8_t* raw, size_t n)
{
    if (!room_for(n))
        return;
    std::copy(raw, raw + n, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += n;
}

void Record_writer::put_bytes(const std::vector<uint8_t>& bytes)
{
    put_raw(bytes.data(), bytes.size());
}

// Numbers go straight into the record: a scratch record takes some three thousand of them.
template <typename T> void Record_writer::put_little_endian(T v)
{
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));  // little-endian, as the files are (checked above)
    put_raw(raw, sizeof(T));
}

void Record_writer::put_i16(int16_t v) { put_little_endian(v); }
void Record_writer::put_i32(int32_t v) { put_little_endian(v); }
void Record_writer::put_single(float v) { put_little_endian(v); }
void Record_writer::put_double(double v) { put_little_endian(v); }
void Record_writer::put_bool(bool v) { put_i16(v ? int16_t(-1) : int16_t(0)); }

void Record_writer::put_fixed_text(const std::string& utf8, size_t length)
{
    std::string raw = Utf8_to_cp1252(utf8);
    raw.resize(length, ' ');
    put_bytes({raw.begin(), raw.end()});
}

void Record_writer::put_var_text(const std::string& utf8)
{
    std::string raw = Utf8_to_cp1252(utf8);
    if (!room_for(2 + raw.size()))
        return;
    put_i16(static_cast<int16_t>(raw.size()));
    put_bytes({raw.begin(), raw.end()});
}

Record_reader::Record_reader(std::vector<uint8_t> data, size_t record_length)
    : data_(std::move(data)), length_(record_length)
{
}

bool Record_reader::take(size_t n, uint8_t* out)
{
    // Written so that a cursor sought far past the record cannot wrap the sum around.
    if (n > length_ || pos_ > length_ - n) {
        overrun_ = true;
        std::memset(out, 0, n);
        return false;
    }
    if (pos_ + n <= data_.size()) {
        std::memcpy(out, data_.data() + pos_, n);
    } else {
        for (size_t i = 0; i < n; ++i)
            out[i] = pos_ + i < data_.size() ? data_[pos_ + i] : 0;
    }
    pos_ += n;
    return true;
}

namespace {
template <typename T> T from_bytes(const uint8_t* raw)
{
    T v;
    std::memcpy(&v, raw, sizeof(T));
    return v;
}
}

int16_t Record_reader::i16()
{
    uint8_t raw[2];
    take(2, raw);
    return from_bytes<int16_t>(raw);
}

int32_t Record_reader::i32()
{
    uint8_t raw[4];
    take(4, raw);
    return from_bytes<int32_t>(raw);
}

float Record_reader::single()
{
    uint8_t raw[4];
    take(4, raw);
    return from_bytes<float>(raw);
}

double Record_reader::dbl()
{
    uint8_t raw[8];
    take(8, raw);
    return from_bytes<double>(raw);
}

bool Record_reader::boolean()
{
    return i16() != 0;
}

std::string Record_reader::fixed_text(size_t length)
{
    std::vector<uint8_t> raw(length);
    if (!take(length, raw.data()))
        return {};
    std::string s(raw.begin(), raw.end());
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    return Cp1252_to_utf8(s);
}

std::string Record_reader::var_text()
{
    // The length is unsigned: a damaged length of 0x8000 or more runs past every record.
    const auto n = static_cast<uint16_t>(i16());
    if (overrun_ || n == 0)
        return {};
    std::vector<uint8_t> raw(static_cast<size_t>(n));
    if (!take(raw.size(), raw.data()))
        return {};
    return Cp1252_to_utf8(std::string(raw.begin(), raw.end()));
}

std::optional<std::vector<uint8_t>> Read_file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read through the stream, which turns a read error (a folder in the file's place) into its bad state;
    // a stream-buffer iterator would throw it out of here instead.
    std::vector<uint8_t> bytes;
    char block[4096];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.insert(bytes.end(), block, block + in.gcount());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

File_head Read_regular_file_head(const std::string& path, size_t max_bytes)
{
    File_head head;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            head.outcome = File_head::Outcome::missing;
        return head;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const size_t wanted = std::min(max_bytes, static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
        head.bytes.resize(wanted);
        size_t got = 0;
        bool failed = false;
        while (got < wanted) {
            const ssize_t n = ::read(fd, head.bytes.data() + got, wanted - got);
            if (n < 0 && errno == EINTR)
                continue;
            failed = n < 0;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        head.bytes.resize(got);
        if (!failed)
            head.outcome = File_head::Outcome::read;
    }
    ::close(fd);
    if (head.outcome != File_head::Outcome::read)
        head.bytes.clear();
    return head;
}

namespace {
// The mode a newly made file gets: what the user's umask leaves of rw-rw-rw-.
mode_t new_file_mode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_whole(int fd, const std::vector<uint8_t>& bytes)
{
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}
}

namespace {
constexpr int max_link_hops = 40;  // as the kernel follows them

// The file a save replaces: the path itself, or for a symbolic link the file at the end of its chain, so
// that the link stays a link (a link that points nowhere names the file to make). nullopt, errno ELOOP,
// for a chain that does not end.
std::optional<std::filesystem::path> final_target(const std::string& path)
{
    std::filesystem::path current(path);
    for (int hop = 0; hop < max_link_hops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 256, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size())
            return current;  // changed meanwhile: the rename below meets what is there now
        target.resize(static_cast<size_t>(length));
        const std::filesystem::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool in_group(gid_t group)
{
    if (::getegid() == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// A file whose mode gives the saving user no write bit was made read-only on purpose: root, who may write
// any file, is judged by the owner's bits; any other user by the bits of the class the user falls in.
bool mode_lets_write(const struct stat& st)
{
    const uid_t user = ::geteuid();
    if (user == 0 || user == st.st_uid)
        return (st.st_mode & S_IWUSR) != 0;
    if (in_group(st.st_gid))
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// The new file takes the old one's owner where the user may give it (root may; a user may give a group of
// his own) and then its permission bits; a new file those the umask leaves.
bool take_old_permissions(int fd, const std::optional<struct stat>& old)
{
    if (!old)
        return ::fchmod(fd, new_file_mode()) == 0;
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old->st_gid));
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}
}

bool Write_file_bytes_atomic(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::optional<std::filesystem::path> resolved = final_target(path);
    if (!resolved)
        return false;
    const std::filesystem::path& target = *resolved;
    std::optional<struct stat> old;
    if (struct stat st {}; ::stat(target.c_str(), &st) == 0) {
        // Only a regular file is replaced, and only one the user may write by its mode.
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        if (!mode_lets_write(st)) {
            errno = EACCES;
            return false;
        }
        old = st;
    } else if (errno != ENOENT) {
        return false;
    }
    // A temporary name of this write alone, made exclusively in the target's folder: two copies of the
    // program saving at once never write into each other's file, and the rename stays within one file
    // system, where it replaces the target in one step.
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // On the disk before the rename: after a crash the target is the old file or the new one, never a
    // short one.
    bool written = take_old_permissions(fd, old) && write_whole(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int failure = written ? errno : error;
        ::unlink(temp.c_str());
        errno = failure;
        return false;
    }
    // The rename itself reaches the disk with the folder's entry; a folder that cannot be synced (some
    // file systems refuse) leaves the file written all the same.
    const int folder = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        static_cast<void>(::fsync(folder));
        ::close(folder);
    }
    return true;
}
