// Results of the circular tube that no other family has: its class (the tube does not write sec_class).
#pragma once
#include <cstdint>

struct Tube_section_state {
    int16_t tube_class = 0;  // 1 to 4 by d / t; 0 before the first tube is computed
};
extern Tube_section_state tube_section_state;

inline auto& tube_class = tube_section_state.tube_class;
