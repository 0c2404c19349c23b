// The registry of the windows' control tables.
#include "platform/control_table.h"

#include <map>

namespace {
std::map<std::string, const Control_table*>& tables()
{
    // Constructed on first use, so a registration made during another file's static initialization
    // still finds it; it stores pointers, not copies.
    static std::map<std::string, const Control_table*> registry;
    return registry;
}
}

const Control_entry* Find_control(const Control_table& table, const std::string& name)
{
    // Linear scan; with duplicate names the first row wins.
    for (const Control_entry& row : table)
        if (row.name == name)
            return &row;
    return nullptr;
}

void Register_control_table(const std::string& window_name, const Control_table& table)
{
    // A repeated window name replaces the earlier table.
    tables()[window_name] = &table;
}

const Control_table* Control_table_of(const std::string& window_name)
{
    auto it = tables().find(window_name);
    return it == tables().end() ? nullptr : it->second;
}
