// The project as it was last opened or saved, which the question before Exit and Open compares with. Kept
// apart from model.h: only the file commands and the reset read it.
#pragma once
#include <cstdint>
#include <vector>

struct Saved_project_state {
    // The project record as it stood after start-up's first pass, the last Open, Save or Save As (empty:
    // none yet).
    std::vector<uint8_t> record;
};
extern Saved_project_state saved_project_state;

inline auto& saved_project_record = saved_project_state.record;
