// The process's private scratch folder, its lock file, and the clean-up of folders left by processes that
// are gone.
#include "platform/scratch_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {
constexpr const char* folder_prefix = "zolm-ec3-";
constexpr size_t folder_random_part = 6;  // the XXXXXX of mkdtemp

// Set in the child of a fork, so that the paths asked for many times per recalculation cost no system call.
volatile bool forked_since_made = false;

void note_fork_in_child()
{
    forked_since_made = true;
}

std::optional<Scratch_failure> noted_failure;

std::string temporary_base()
{
    const char* tmp = std::getenv("TMPDIR");
    return (tmp && *tmp) ? tmp : "/tmp";
}

void note_failure(const std::string& folder, int error)
{
    noted_failure = Scratch_failure{folder, error};
}

// Removes the folder when the program ends (static destruction at normal exit, also after a termination
// signal, which ends the program the normal way). The folder belongs to the process that made it: a forked
// child makes its own and never removes its parent's.
struct Scratch_folder_owner {
    std::optional<std::string> path;
    int lock_fd = -1;

    void forget_if_inherited()
    {
        if (!forked_since_made || (!path && lock_fd < 0))
            return;
        // Closing our copy of the descriptor keeps the lock: it belongs to the open file, which the parent
        // still holds.
        if (lock_fd >= 0)
            ::close(lock_fd);
        lock_fd = -1;
        path.reset();
    }
    void release()
    {
        if (lock_fd >= 0)
            ::close(lock_fd);
        lock_fd = -1;
        path.reset();
    }
    void remove()
    {
        forget_if_inherited();
        if (path) {
            std::error_code ignored;
            std::filesystem::remove_all(*path, ignored);
        }
        release();
    }
    ~Scratch_folder_owner() { remove(); }
};

Scratch_folder_owner& owner()
{
    static Scratch_folder_owner folder;
    return folder;
}

// The lock is taken under a name of its own and only then named "lock": a start that cleans up never finds
// the lock file of a living process unlocked.
int take_lock(const std::string& folder)
{
    const std::string part = folder + "/" + scratch_lock_file_name + ".part";
    const std::string lock = folder + "/" + scratch_lock_file_name;
    const int fd = ::open(part.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(part.c_str(), lock.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool make_folder(Scratch_folder_owner& folder)
{
    const std::string base = temporary_base();
    std::string name = base + "/" + folder_prefix + std::string(folder_random_part, 'X');
    // mkdtemp makes the folder with a unique name and mode 0700 in one step.
    if (::mkdtemp(name.data()) == nullptr) {
        note_failure(base, errno);
        return false;
    }
    static const bool fork_noted = ::pthread_atfork(nullptr, nullptr, note_fork_in_child) == 0;
    const int fd = fork_noted ? take_lock(name) : -1;
    if (fd < 0) {
        const int error = fork_noted ? errno : EAGAIN;
        std::error_code ignored;
        std::filesystem::remove_all(name, ignored);
        note_failure(base, error);
        return false;
    }
    folder.path = name;
    folder.lock_fd = fd;
    forked_since_made = false;
    return true;
}

bool is_own_folder(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}
}

std::optional<std::string> Scratch_folder()
{
    auto& folder = owner();
    folder.forget_if_inherited();
    if (!folder.path && !make_folder(folder))
        return std::nullopt;
    return folder.path;
}

std::optional<std::string> Scratch_file_path(const std::string& file_name)
{
    const auto folder = Scratch_folder();
    if (!folder)
        return std::nullopt;
    return *folder + "/" + file_name;
}

bool Prepare_scratch_folder()
{
    noted_failure.reset();
    auto& folder = owner();
    folder.forget_if_inherited();
    if (folder.path) {
        struct stat st {};
        if (::lstat(folder.path->c_str(), &st) == 0) {
            if (is_own_folder(st))
                return true;
            // A file, a link or another user's folder under our name: nothing of ours is written there.
            note_failure(*folder.path, S_ISDIR(st.st_mode) ? EACCES : ENOTDIR);
            return false;
        }
        if (errno != ENOENT) {
            note_failure(*folder.path, errno);
            return false;
        }
        // Gone (the temporary folder was cleared): a new one takes its place.
        folder.release();
    }
    return Scratch_folder().has_value();
}

void Remove_scratch_folder()
{
    owner().remove();
}

void Remove_stale_scratch_folders()
{
    namespace fs = std::filesystem;
    auto& folder = owner();
    folder.forget_if_inherited();
    std::error_code error;
    fs::directory_iterator entries(temporary_base(), error);
    if (error)
        return;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.size() != std::string(folder_prefix).size() + folder_random_part || name.rfind(folder_prefix, 0) != 0)
            continue;
        const std::string path = entry.path().string();
        struct stat st {};
        if ((folder.path && path == *folder.path) || ::lstat(path.c_str(), &st) != 0 || !is_own_folder(st))
            continue;
        // A folder without a lock file is not known to be ours to remove: it stays.
        const std::string lock = path + "/" + scratch_lock_file_name;
        const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat lock_st {};
        if (::fstat(fd, &lock_st) == 0 && S_ISREG(lock_st.st_mode) && lock_st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        ::close(fd);
    }
}

void Note_scratch_failure(int error)
{
    const auto& path = owner().path;
    note_failure(path ? *path : temporary_base(), error);
}

const std::optional<Scratch_failure>& Scratch_failure_noted()
{
    return noted_failure;
}
