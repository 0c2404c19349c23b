// The private scratch folder of the running process: made on first use under $TMPDIR (else /tmp) with a
// name no other process can get, and removed with its contents when the process ends normally. Two
// running copies of the program therefore never share scratch files; a forked child gets its own folder.
#pragma once
#include <optional>
#include <string>

// The folder's path, made on the first call; nullopt when it cannot be made.
[[nodiscard]] std::optional<std::string> Scratch_folder();
// Path of a file in the scratch folder; nullopt when the folder cannot be made.
[[nodiscard]] std::optional<std::string> Scratch_file_path(const std::string& file_name);
// Removes the folder now (also done at exit); the next use makes a new one.
void Remove_scratch_folder();
