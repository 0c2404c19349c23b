// The private scratch folder of the running process: made on first use under $TMPDIR (else /tmp) with a
// name no other process can get, and removed with its contents when the process ends normally. Two
// running copies of the program therefore never share scratch files; a forked child gets its own folder.
// The folder holds a lock file that its process keeps locked while it lives, so that a later start can
// tell the folder of a process that is gone (killed, crashed) from the folder of one that still runs.
#pragma once
#include <optional>
#include <string>

constexpr const char* scratch_lock_file_name = "lock";

// The folder's path, made on the first call; nullopt (with the failure noted) when it cannot be made.
[[nodiscard]] std::optional<std::string> Scratch_folder();
// Path of a file in the scratch folder; nullopt when the folder cannot be made.
[[nodiscard]] std::optional<std::string> Scratch_file_path(const std::string& file_name);
// Once before the scratch files of a pass are used: makes the folder when it does not exist yet or has gone
// (someone cleared the temporary folder), and clears the failure noted by an earlier pass. False, with the
// failure noted, when no folder can be made or something other than our folder stands in its place.
[[nodiscard]] bool Prepare_scratch_folder();
// Removes the folder now (also done at exit); the next use makes a new one.
void Remove_scratch_folder();
// Removes the scratch folders of this program and of this user, under the same temporary folder, whose
// lock no process holds any more (their process is gone); the folder of a running copy stays.
void Remove_stale_scratch_folders();

// Why the scratch folder or a file in it could not be used: the folder (or, when none could be made, the
// folder it was to be made in) and the system's error number; 0 when a file was there but did not hold
// the records written to it (shorter, or with counts no record can have).
struct Scratch_failure {
    std::string folder;
    int error = 0;
};
// Noted by the scratch files' readers and writers when a transfer fails; kept until the next
// Prepare_scratch_folder.
void Note_scratch_failure(int error);
[[nodiscard]] const std::optional<Scratch_failure>& Scratch_failure_noted();
