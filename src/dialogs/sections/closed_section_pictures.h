// The pictures of the box and hat-section dialogs: the family drawings pic23, pic24 and pic25, the table
// that explains the box's weld-size option with its fillet-weld sketch, and the rule of the hat sections'
// flange loading.
#pragma once

void Register_closed_section_pictures();
