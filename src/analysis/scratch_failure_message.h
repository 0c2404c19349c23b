// The message of a pass whose scratch files could not be made, written or read: it names the folder and
// the system's reason, in the current language, once until the files work again.
#pragma once

// Shows the failure the pass noted (Scratch_failure_noted), unless it has been shown since the scratch
// files last worked; nothing when no failure was noted.
void Report_scratch_failure_once();
// A pass wrote its scratch files and read them back: the next failure is shown again.
void Scratch_files_worked();
