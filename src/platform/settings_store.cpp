// The recording settings store and the store in use.
#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {
// While this is null, Settings() falls back to the recording store.
Settings_store* installed = nullptr;
}

std::string Recorded_settings::value(const std::string& app, const std::string& section, const std::string& key) const
{
    // This is a linear search that returns the first match. A missing key reads as empty text, the
    // same as a key whose value is empty.
    for (const Entry& e : entries)
        if (e.app == app && e.section == section && e.key == key)
            return e.value;
    return {};
}

void Recorded_settings::set_value(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value)
{
    // An existing key keeps its place and only its value changes. A new key is appended, which
    // keeps the entries in creation order.
    for (Entry& e : entries)
        if (e.app == app && e.section == section && e.key == key) {
            e.value = value;
            return;
        }
    entries.push_back({app, section, key, value});
}

std::vector<std::string> Recorded_settings::section_values(const std::string& app, const std::string& section) const
{
    std::vector<std::string> values;
    for (const Entry& e : entries)
        if (e.app == app && e.section == section)
            values.push_back(e.value);
    return values;
}

void Recorded_settings::change_values(const std::string& app, const std::string& section,
                                      const std::vector<Change>& changes)
{
    // Changes are applied in their order, so a later change to the same key wins. A removal
    // deletes every matching entry.
    for (const Change& change : changes) {
        if (change.value) {
            set_value(app, section, change.key, *change.value);
            continue;
        }
        std::erase_if(entries,
                      [&](const Entry& e) { return e.app == app && e.section == section && e.key == change.key; });
    }
}

Settings_change_lock::Settings_change_lock(const Settings_store& store, const std::string& app)
{
    const std::string path = store.lock_path(app);
    // An empty path, as Recorded_settings gives, means there is no lock and fd_ stays -1.
    if (path.empty())
        return;
    // The first change of a new user comes before the store has made its folder.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    // Blocks until another holder lets go. An interrupted wait is retried; any other error closes
    // the file and goes on without a lock.
    while (::flock(fd_, LOCK_EX) != 0)
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
}

Settings_change_lock::~Settings_change_lock()
{
    // Closing the descriptor releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

Recorded_settings& Recorded_settings_store()
{
    // Made on first use and lives until the program exits.
    static Recorded_settings store;
    return store;
}

Settings_store& Settings()
{
    return installed ? *installed : Recorded_settings_store();
}

void Set_settings_store(Settings_store* store)
{
    // The store is not owned, so the caller must keep it alive while it is installed.
    installed = store;
}
