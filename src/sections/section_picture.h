// The family icon on the main window's section button cmd_pic1a.
#pragma once
#include <optional>
#include <string>

// The icon of the current section (section_type with its subtype or option), or nullopt for a code or
// subtype that has none: the button then keeps its picture.
std::optional<std::string> Section_icon_name();
// Shows Section_icon_name() on the main window's button cmd_pic1a.
void Show_section_picture();
