// Where the project record keeps the current section family's input: its table rows and subtypes in the
// selection slots, its plate dimensions or properties in the dimension slots. Only the current family's
// slots are written; every other slot stays 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One selection slot of a family: the model variable it holds and the values a file may hold there (a table
// row within the rows of its list, or a subtype).
struct Selection_slot {
    int16_t* value;  // nullptr: a spare slot that stays 0 and is never read
    int16_t lowest;
    int16_t highest;
};

struct Section_slots {
    int16_t section_type;
    int first_selection_slot;              // slot number (1..20) of selection.front()
    std::vector<Selection_slot> selection;  // one slot after the other
    std::vector<float*> dimensions;        // dimension slots 1, 2, ...; nullptr: a spare slot that stays 0
};

// The slots of a section type, or nullptr for a code that keeps none.
const Section_slots* Section_slots_of(int16_t section_type);

// The general section's moduli Wel,y and Wpl,y stand in dimension slots 9 and 10, which files of its first
// layout left 0: they count only beside a class option (1 or 3) in the spare integer, and both above 0.
constexpr size_t general_moduli_first_slot_index = 8;  // slot 9 at index 8
