// Numbers shown to the user: the format patterns of the windows and the report ("0", "0.00", "#0.000",
// "#00", "##0.0", "0.000E+0", ...) and the shortest general form of a single (up to seven significant
// digits), with the system's decimal mark (`decimal_comma`). Rounding is half away from zero on the
// decimal value the number stands for (a single's seven significant digits, a double's fifteen), in one
// place for every pattern.
#pragma once
#include <string>

// Blanks before and after the digits of a pattern stay in the text (" 0 " shows 3 as " 3 "), with a minus
// sign in front of them ("- 2.50 " for -2.5 and " #0.00 ").
std::string Format_number(double value, const std::string& pattern);
// Shortest general form of a single: "82.5", "0.0001", "1E-05", "1.234568E+07".
std::string Format_general(float value);
// A number printed without a pattern, the same on screen and on paper: a blank in the place of the sign
// before a value that is not negative, the general form, and a blank after it (" 3 ", "-3 ", " 12.5 ").
std::string Format_printed_number(float value);
// A criterion's fixed limit ("<  1.0  ( Ch.6.2.5)"): its first "1.0" written with the system's decimal
// mark, like every other number shown; the clause number after it keeps its points.
std::string With_limit_decimal_mark(std::string criterion);
// Decimal mark in use: ',' when decimal_comma is not 0, else '.'.
char Decimal_mark();
