// Enter and Tab in the load grids: the focus moves on through the row, to the next row, to the next
// grid or to OK, and the key is swallowed; every other key reaches the field.
#pragma once
#include <cstdint>
#include <string>

#include "input/load_grids.h"
#include "platform/form.h"

constexpr int16_t key_enter = 13;
constexpr int16_t key_tab = 9;

// Moves the focus by `mode` ("fb_linje", "mb_linje", "sb_linje", "sb_frame", "fb_slast", "sb_slast") when
// `key` is Enter or Tab, and sets `key` to 0 (also for a mode it does not know). The fields a mode does not
// use may be empty names.
void Load_grid_key_navigation(Form& form, const std::string& span_field, const std::string& next_field,
                              const std::string& next_row_span, const std::string& next_frame_first,
                              const std::string& ok_button, int16_t& key, const std::string& mode);

// Enter or Tab gives `control` the focus and is swallowed; other keys are left alone.
void Key_to_next_control(Form& form, const std::string& control, int16_t& key);

// A key pressed in a field of a load grid: `column` -1 is the span field, 0.. the value fields.
void Load_field_key_press(Load_case load_case, Load_kind kind, int column, int row, int16_t& key);
