// The project as it was last opened or saved, which the question before Exit and Open compares with, and
// the load fields as Open filled them, which Save writes back as the file had them. Kept apart from
// model.h: only the file commands, the load grids' keeping of opened values (opened_load_values.h) and the
// reset read it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/loads.h"

// A load field as the last Open filled it: the text it wrote and the file's value that text stands for
// (the grids show values to the hundredth; a file may hold more, or -0).
struct Opened_load_field {
    std::string shown;
    float value = 0;
};

struct Saved_project_state {
    // The project record as it stood after start-up's first pass, the last Open, Save or Save As (empty:
    // none yet).
    std::vector<uint8_t> record;
    // The load fields the last Open filled that still hold its value, by load case and control name.
    std::map<std::pair<Load_case, std::string>, Opened_load_field> load_fields;
};
extern Saved_project_state saved_project_state;

inline auto& saved_project_record = saved_project_state.record;
inline auto& opened_load_fields = saved_project_state.load_fields;
