// The material table PilvoECmat.dat of the data folder: one steel grade per line, "name TAB fy(t <= 40 mm)
// TAB fy(t > 40 mm)"; the last line is the user-defined grade, whose fy the user types.
#pragma once

constexpr int max_steel_grades = 31;  // rows 0..30 of steel_grade_name and steel_fy_table
constexpr const char* material_table_file = "PilvoECmat.dat";

// Reads the table from program_folder into steel_grade_name and columns 1 and 2 of steel_fy_table, and sets
// steel_grade_last to the last row read. Lines past the 31st are not read. A line with fewer fields, or a
// field that is not a number, leaves those values of its row as they were. False, for the start-up to name
// the file, when it cannot be opened (no grade is read then: steel_grade_last -1), holds no line, or has a
// row other than the last (the user's grade, whose figures are never used) whose two yield strengths do
// not both read as positive numbers.
[[nodiscard]] bool Read_material_table();
