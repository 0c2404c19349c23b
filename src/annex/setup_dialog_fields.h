// The Setup dialog's input fields seen from the core: the five single boxes (eta, gamma_M0, gamma_M1, fyk,
// E) with their accepted ranges, the twelve user load factors, the Enter chain through them, and the
// safety-class options. A box left with a value it accepts stores it and recalculates; a value it refuses
// never reaches the model: the global keeps its last accepted value, so no pass, OK or "Save to file" ever
// meets a rejected eta, partial factor, yield strength, modulus or load factor.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/messages.h"

// A single box with its range: the global it writes, the format it shows the value in, the bounds
// (compared in single precision, both included; no upper bound for E) and the message of a value outside.
struct Setup_range_box {
    const char* box;
    std::variant<float*, double*> global;
    const char* format;
    float low;
    std::optional<float> high;
    const char* message_english;
    const char* message_norwegian;
    const char* title_english;  // "" : the program's title
    const char* title_norwegian;
    Msg_icon icon;
    bool entry_unless_busy;  // the focus colours and selects nothing while the program is busy

    bool accepts(float value) const { return value >= low && (!high || value <= *high); }
};
const Setup_range_box (&Setup_range_boxes())[5];

// Where Enter leads from a box; nullptr: the focus stays.
struct Setup_enter_step {
    const char* box;
    const char* next;
};
const Setup_enter_step (&Setup_enter_chain())[17];

namespace frm_Zolm_EC3_default {
// Leaving one of the five single boxes: the text read (a type mismatch shows its message and keeps the
// text), shown again in the box's format and tested. Accepted: stored and recalculated, true. Refused: the
// box's message, the global unchanged and shown again in the box, false (the box keeps the focus).
bool Range_box_LostFocus(const Setup_range_box& box);
// Leaving one of the twelve factor boxes: Check_user_load_factor with the box's own factor.
bool User_factor_box_LostFocus(const char* box);
// A key in one of the seventeen boxes: Enter moves to the next box of the chain, or stays where the chain
// ends, and never goes further; every other key (Tab included, which follows the window's tab order) is
// left to the box.
void Setup_box_KeyPress(const char* box, int16_t& key);

// Norwegian reliability class 1 (Kfi 0.9) or 2 for the classes 2 to 4 (Kfi 1.0), whatever the annex; the
// factor shown beside the options, then a recalculation.
void Opt_class_nor_1_Click();
void Opt_class_nor_2_4_Click();
// Safety class 1, 2 or 3 of Sweden (Sk), Finland or Denmark (Kfi): the class and its factor stored and
// shown; under any other annex only a recalculation.
void Opt_class1_Click();
void Opt_class2_Click();
void Opt_class3_Click();
}

// The factor boxes' common check: the text read into `factor` when it is above 0.01 (in single precision),
// shown in "0.00", and recalculated; otherwise message 102 of the current language, `factor` unchanged and
// shown again. True when accepted.
bool Check_user_load_factor(float& factor, const std::string& box);
