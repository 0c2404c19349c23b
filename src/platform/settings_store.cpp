// The recording settings store and the store in use.
#include "platform/settings_store.h"

namespace {
Settings_store* installed = nullptr;
}

std::string Recorded_settings::value(const std::string& app, const std::string& section, const std::string& key) const
{
    for (const Entry& e : entries)
        if (e.app == app && e.section == section && e.key == key)
            return e.value;
    return {};
}

void Recorded_settings::set_value(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& value)
{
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

Recorded_settings& Recorded_settings_store()
{
    static Recorded_settings store;
    return store;
}

Settings_store& Settings()
{
    return installed ? *installed : Recorded_settings_store();
}

void Set_settings_store(Settings_store* store)
{
    installed = store;
}
