// The per-user settings store (the recent-files list): values by application, section and key, kept in the
// order their keys were created. The Qt side keeps them with QSettings; the recording store (tests,
// headless use) keeps them in memory. Reading and writing report nothing.
#pragma once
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
};

class Recorded_settings : public Settings_store {
public:
    std::string value(const std::string& app, const std::string& section, const std::string& key) const override;
    void set_value(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    std::vector<std::string> section_values(const std::string& app, const std::string& section) const override;

    struct Entry {
        std::string app, section, key, value;
    };
    std::vector<Entry> entries;  // in order of creation
};

Settings_store& Settings();
// Installs the store the program uses (not owned); nullptr returns to the recording store.
void Set_settings_store(Settings_store* store);
Recorded_settings& Recorded_settings_store();
