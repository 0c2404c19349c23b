// Random-access files of fixed-length records. Plain descriptors with positioned reads and writes: a pass
// of the recalculation writes and reads some forty scratch records, and each costs only open, one
// transfer and close.
#include "platform/random_access_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
off_t record_offset(int record_number, size_t record_length)
{
    return static_cast<off_t>(record_number - 1) * static_cast<off_t>(record_length);
}

// Closes the descriptor when the scope ends, whatever path leaves it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // Keeps errno: a failed transfer's reason must survive the close.
    ~Descriptor()
    {
        const int error = errno;
        if (fd_ >= 0)
            ::close(fd_);
        errno = error;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a delayed write error shows up here).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, const std::vector<uint8_t>& bytes, off_t offset)
{
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, left, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

// False on an error, or when the file ends inside the record (errno 0 then).
bool read_all(int fd, std::vector<uint8_t>& bytes, off_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            errno = 0;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

// The innermost hold; one thread reaches the files.
Held_record_file* innermost_hold = nullptr;
}

int Held_descriptor(const std::string& path)
{
    for (const Held_record_file* hold = innermost_hold; hold; hold = hold->outer_)
        if (hold->fd_ >= 0 && hold->path_ == path)
            return hold->fd_;
    return -1;
}

Held_record_file::Held_record_file(const std::string& path, bool create)
    : path_(path), fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666)),
      outer_(innermost_hold)
{
    innermost_hold = this;
}

Held_record_file::~Held_record_file()
{
    innermost_hold = outer_;
    if (fd_ >= 0)
        ::close(fd_);
}

bool Write_record_at(const std::string& path, int record_number, const std::vector<uint8_t>& bytes)
{
    if (record_number < 1) {
        errno = EINVAL;
        return false;
    }
    const off_t offset = record_offset(record_number, bytes.size());
    if (const int held = Held_descriptor(path); held >= 0)
        return write_all(held, bytes, offset);
    // Made when missing; an existing file keeps its other records.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return false;
    if (!write_all(file.get(), bytes, offset))
        return false;
    return file.close();
}

std::optional<std::vector<uint8_t>> Read_record_at(const std::string& path, int record_number, size_t record_length)
{
    if (record_number < 1) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(record_length);
    const off_t offset = record_offset(record_number, record_length);
    if (const int held = Held_descriptor(path); held >= 0) {
        if (!read_all(held, bytes, offset))
            return std::nullopt;
        return bytes;
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0 || !read_all(file.get(), bytes, offset))
        return std::nullopt;
    return bytes;
}
