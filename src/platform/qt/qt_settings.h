// The per-user settings store on QSettings: application name, section as the group, keys as they are.
// QSettings lists a group's keys alphabetically, which for RecentFile1..RecentFile4, created in that order,
// is their order of creation.
#pragma once
#include "platform/settings_store.h"

class Qt_settings : public Settings_store {
public:
    std::string value(const std::string& app, const std::string& section, const std::string& key) const override;
    void set_value(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
    std::vector<std::string> section_values(const std::string& app, const std::string& section) const override;
    // One write of the file. QSettings reads the file again only when its size or its time of change (in
    // milliseconds) differ from what it read last; two changes within one tick of the file system's clock
    // leave the same time, and of the same size another copy would keep its old values. So every change
    // moves the file's time at least one millisecond past the previous change's.
    void change_values(const std::string& app, const std::string& section,
                       const std::vector<Change>& changes) override;
    // The settings file's name with ".flock" (QSettings' own lock is ".lock").
    std::string lock_path(const std::string& app) const override;
};
