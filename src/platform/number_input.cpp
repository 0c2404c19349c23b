// Text_to_number, the decimal-mark probe and the type-mismatch warning.
#include "platform/number_input.h"

#include <charconv>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <system_error>

#include "model/program_state.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
char system_mark = '.';

// Whole text (already without leading blanks) is: sign? digits [mark digits] [E sign? digits] blanks*.
// `c_form` gets the number with a point as its mark and without a plus sign, as std::from_chars reads it.
bool is_number(const std::string& s, std::string& c_form)
{
    size_t i = 0, n = s.size();
    size_t end = n;
    while (end > 0 && s[end - 1] == ' ')
        --end;
    c_form.clear();
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            c_form += '-';
        ++i;
    }
    bool digits = false;
    while (i < end && std::isdigit(static_cast<unsigned char>(s[i]))) {
        c_form += s[i++];
        digits = true;
    }
    if (i < end && (s[i] == '.' || s[i] == ',')) {
        c_form += '.';
        ++i;
        while (i < end && std::isdigit(static_cast<unsigned char>(s[i]))) {
            c_form += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        c_form += 'e';
        ++i;
        if (i < end && (s[i] == '+' || s[i] == '-'))
            c_form += s[i++];
        bool exp_digits = false;
        while (i < end && std::isdigit(static_cast<unsigned char>(s[i]))) {
            c_form += s[i++];
            exp_digits = true;
        }
        if (!exp_digits)
            return false;
    }
    return i == end;
}

// The power of ten of the leading digit of a number in `c_form` (not zero), saturated far beyond the range
// of a double: tells a number too large for a double from one too small for it.
long decimal_magnitude(const std::string& c_form)
{
    constexpr long saturated = 100000;
    size_t i = c_form[0] == '-' ? 1 : 0;
    long magnitude = -1;  // 0.d...: the power of the first digit after the point
    bool found = false, after_point = false;
    for (; i < c_form.size() && c_form[i] != 'e'; ++i) {
        if (c_form[i] == '.') {
            after_point = true;
        } else if (!after_point && (found || c_form[i] != '0')) {
            ++magnitude;  // a digit before the point, from the first one that is not zero
            found = true;
        } else if (after_point && !found && c_form[i] == '0') {
            --magnitude;  // a zero between the point and the first digit that is not zero
        } else if (after_point) {
            found = true;
        }
    }
    long exponent = 0;
    bool negative = false;
    if (i < c_form.size())
        for (++i; i < c_form.size(); ++i) {
            if (c_form[i] == '-')
                negative = true;
            else if (c_form[i] != '+' && exponent < saturated)
                exponent = exponent * 10 + (c_form[i] - '0');
        }
    return magnitude + (negative ? -exponent : exponent);
}
}

std::optional<float> Text_to_number(std::string& text)
{
    if (text.empty())
        return 0.0f;
    size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    const char mark = decimal_comma != 0 ? ',' : '.';
    for (char& c : text)
        if (c == '.' || c == ',')
            c = mark;
    std::string c_form;
    if (text.empty() || !is_number(text, c_form))
        return std::nullopt;
    // Read with our own decimal point, whatever the C library's locale (LC_NUMERIC) says: under a comma
    // locale the C library stops at the point and reads "2.5" as 2.
    double v = 0;
    const char* begin = c_form.data();
    const char* last = begin + c_form.size();
    const auto [end, error] = std::from_chars(begin, last, v, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Beyond a double: far too large is refused, far too small is zero.
        if (decimal_magnitude(c_form) > 0)
            return std::nullopt;
        return c_form[0] == '-' ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != last)
        return std::nullopt;
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(v);
}

void Set_system_decimal_mark(char mark)
{
    system_mark = mark;
}

void Detect_decimal_comma()
{
    const std::string probe = std::string("1") + system_mark + "1";
    Main_form().set_text("test", probe);
    const std::string caption = Main_form().text("test");
    decimal_comma = static_cast<int16_t>(caption == "1.1" ? 0 : (caption < "1.1" ? -1 : 1));
}

void Show_type_mismatch(int error_number)
{
    if (error_number != error_type_mismatch)
        return;
    if (language_code == "Eng")
        Show_message("Input string mismatch ", program_title, Msg_icon::warning);
    else if (language_code == "Nor")
        Show_message("Ikke akseptabel karakter ", program_title, Msg_icon::warning);
}
