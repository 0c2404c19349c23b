// The start-up of the program (the load handler of the main window) and its end (the main window's unload
// handler). Both reach the windows only by name, so they run the same on screen and in the tests.
#pragma once

// The whole start-up: settings, language, title, recent files, layout, new project, first showing of the
// main window; `busy` is false and the project-name field has the focus afterwards.
void Main_form_load();

// The title of the current annex, blank-padded to 25 characters; an unknown annex keeps the title.
void Set_program_title_by_annex();

// Unloads the windows that close with the main window, in the order the program always has.
void Main_form_unload();
