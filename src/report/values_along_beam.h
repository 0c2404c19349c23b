// Chapter 4.2 on the optional page: the forces and deformations at the print points of the spans
// `first_span` to `last_span`, and the support reactions below them. A page either begins fails as the
// page does.
#pragma once
#include <cstdint>

#include "platform/printer_page.h"

[[nodiscard]] Print_result Print_forces_table(Printer_page& page, float x, float y, int16_t size, int16_t first_span,
                                              int16_t last_span);
[[nodiscard]] Print_result Print_reactions_table(Printer_page& page, float x, float y, int16_t size);
