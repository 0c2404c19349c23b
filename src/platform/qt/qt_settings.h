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
};
