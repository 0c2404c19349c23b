// Where the project record keeps the current section family's input: its table rows and subtypes in the
// selection slots, its plate dimensions or properties in the dimension slots. Only the current family's
// slots are written; every other slot stays 0.
#pragma once
#include <cstdint>
#include <vector>

struct Section_slots {
    int16_t section_type;
    int first_selection_slot;            // slot number (1..20) of selection.front()
    std::vector<int16_t*> selection;     // one slot after the other; nullptr: a spare slot that stays 0
    std::vector<float*> dimensions;      // dimension slots 1, 2, ...; nullptr: a spare slot that stays 0
};

// The slots of a section type, or nullptr for a code that keeps none.
const Section_slots* Section_slots_of(int16_t section_type);
