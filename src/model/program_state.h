// Program-wide state: language, busy flag, title, folders and the decimal mark of the system.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The length of project_name and identification, in characters.
constexpr size_t project_text_length = 60;

struct Program_state {
    std::string version = "1.1.0";
    std::string language_code = "Eng";  // "Eng" or "Nor"
    bool busy = false;                  // the program itself is filling controls: input handlers return at once
    std::string program_title;          // title chosen by annex and language
    std::string program_folder;         // the data folder (tables, shipped defaults)
    // Full path of the project file, or the new-file text while the project has never been saved.
    std::string file_name = "New file";
    // 60 characters, blank-padded (empty when read from a file's zero bytes); the boxes show them unpadded
    std::string project_name;
    std::string identification;
    int16_t decimal_comma = 0;          // 0: the system writes 1.1 with a point; otherwise with a comma
    std::vector<std::string> about_box_texts;  // ab1, ab2, ab3, ab3a, ab4 of the last English or Norwegian About
};
extern Program_state program_state;

inline auto& version = program_state.version;
inline auto& language_code = program_state.language_code;
inline auto& busy = program_state.busy;
inline auto& program_title = program_state.program_title;
inline auto& program_folder = program_state.program_folder;
inline auto& file_name = program_state.file_name;
inline auto& project_name = program_state.project_name;
inline auto& identification = program_state.identification;
inline auto& decimal_comma = program_state.decimal_comma;
inline auto& about_box_texts = program_state.about_box_texts;
