// Text_to_number, the decimal-mark probe and the type-mismatch warning.
#include "platform/number_input.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "model/program_state.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
char system_mark = '.';

// Whole text (already without leading blanks) is: sign? digits [mark digits] [E sign? digits] blanks*.
bool is_number(const std::string& s, std::string& c_form)
{
    size_t i = 0, n = s.size();
    size_t end = n;
    while (end > 0 && s[end - 1] == ' ')
        --end;
    c_form.clear();
    if (i < end && (s[i] == '+' || s[i] == '-'))
        c_form += s[i++];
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
    errno = 0;
    double v = std::strtod(c_form.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(v) > 1)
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
