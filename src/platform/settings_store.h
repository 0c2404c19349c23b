// The per-user settings store (the recent-files list): values by application, section and key, kept in the
// order their keys were created. The Qt side keeps them with QSettings; the recording store (tests,
// headless use) keeps them in memory. Reading and writing report nothing.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Settings_store {
public:
    virtual ~Settings_store() = default;
    // Empty text for a key that does not exist.
    virtual std::string value(const std::string& app, const std::string& section, const std::string& key) const = 0;
    virtual void set_value(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& value) = 0;
    // Every value of the section, in the order its keys were created.
    virtual std::vector<std::string> section_values(const std::string& app, const std::string& section) const = 0;

    // One change of several keys, written in one step: a key with a value is set (made when missing), a
    // key without one is removed. Another copy of the program reading meanwhile sees the values of before
    // or those of after, and its next reading sees these.
    struct Change {
        std::string key;
        std::optional<std::string> value;
    };
    virtual void change_values(const std::string& app, const std::string& section,
                               const std::vector<Change>& changes) = 0;
    // The lock file beside the store's file of `app`, which every read-modify-write of its values holds
    // (Settings_change_lock); empty for a store that no other process shares.
    virtual std::string lock_path(const std::string& app) const = 0;
};

// While it lives, no other copy of the program changes the values of `app`: an exclusive lock (flock) on
// the store's lock file, made when missing, waited for as long as another copy holds it. A store without a
// lock file, or a lock file that cannot be opened, goes on without one (reading and writing report
// nothing).
class Settings_change_lock {
public:
    Settings_change_lock(const Settings_store& store, const std::string& app);
    ~Settings_change_lock();
    Settings_change_lock(const Settings_change_lock&) = delete;
    Settings_change_lock& operator=(const Settings_change_lock&) = delete;

private:
    int fd_ = -1;
};

class Recorded_settings : public Settings_store {
public:
    std::string value(const std::string& app, const std::string& section, const std::string& key) const override;
    void set_value(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    std::vector<std::string> section_values(const std::string& app, const std::string& section) const override;
    void change_values(const std::string& app, const std::string& section,
                       const std::vector<Change>& changes) override;
    std::string lock_path(const std::string&) const override { return {}; }

    struct Entry {
        std::string app, section, key, value;
    };
    std::vector<Entry> entries;  // in order of creation
};

Settings_store& Settings();
// Installs the store the program uses (not owned); nullptr returns to the recording store.
void Set_settings_store(Settings_store* store);
Recorded_settings& Recorded_settings_store();
