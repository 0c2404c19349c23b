// Chapter 7.0: the section and stability control of the members `first_member` to `last_member`, printed in
// the font in force from (x, y) down; leaves the current position one text line below its last line.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

void Print_member_checks(Printer_page& page, float x, float y, int16_t first_member, int16_t last_member);
