// Pattern formatting and the general form.
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/program_state.h"

namespace {
// |value| as digits d1..d15 and exponent e with |value| = 0.d1d2...d15 x 10^e (digits empty for 0).
struct Decimal {
    std::string digits;
    int exp = 0;
};

// A value that is exactly a single is taken as the decimal its seven significant digits stand for (the
// single 0.9449999 nearest 0.945 shows as 0.95 with "0.00"); any other value to 15 digits.
Decimal to_decimal(double a)
{
    Decimal d;
    if (a == 0 || !std::isfinite(a))
        return d;
    const bool single = static_cast<double>(static_cast<float>(a)) == a;
    const int digits = single ? 7 : 15;
    // d.ddd...e±XX with a point whatever the C library's locale: the digits are ours, and the decimal mark
    // is put in by the patterns (a locale's mark may be a character of more than one byte).
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
    const char* e = std::find(buf, written.ptr, 'e');
    d.digits = std::string(1, buf[0]) + std::string(buf + 2, static_cast<size_t>(digits - 1));
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    d.exp = exponent + 1;
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero; may add a digit in front (999 -> 1000).
Decimal round_digits(Decimal d, int keep)
{
    if (d.digits.empty())
        return d;
    if (keep < 0)
        return {};
    if (keep >= static_cast<int>(d.digits.size()))
        keep = static_cast<int>(d.digits.size());
    bool up = keep < static_cast<int>(d.digits.size()) && d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
            d.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exp = 0;
    return d;
}

char digit_at(const Decimal& d, int position)  // position 1 = first digit after the "0."
{
    if (position < 1 || position > static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[static_cast<size_t>(position - 1)];
}

std::string fixed(double value, int min_int_digits, int decimals)
{
    Decimal d = to_decimal(std::fabs(value));
    d = round_digits(d, d.exp + decimals);
    std::string int_part;
    for (int p = 1; p <= d.exp; ++p)
        int_part += digit_at(d, p);
    while (static_cast<int>(int_part.size()) < min_int_digits)
        int_part.insert(int_part.begin(), '0');
    std::string frac;
    for (int p = d.exp + 1; p <= d.exp + decimals; ++p)
        frac += digit_at(d, p);
    std::string s = int_part;
    if (decimals > 0)
        s += Decimal_mark() + frac;
    if (value < 0 && !d.digits.empty())  // a value that rounds to zero shows no sign
        s.insert(s.begin(), '-');
    return s;
}

std::string scientific(double value, int decimals, int exp_digits, bool plus_sign)
{
    Decimal d = round_digits(to_decimal(std::fabs(value)), 1 + decimals);
    int exponent = d.digits.empty() ? 0 : d.exp - 1;
    std::string s(1, digit_at(d, 1));
    if (decimals > 0) {
        s += Decimal_mark();
        for (int p = 2; p <= 1 + decimals; ++p)
            s += digit_at(d, p);
    }
    std::string e = std::to_string(std::abs(exponent));
    while (static_cast<int>(e.size()) < exp_digits)
        e.insert(e.begin(), '0');
    s += "E";
    if (exponent < 0)
        s += "-";
    else if (plus_sign)
        s += "+";
    s += e;
    if (value < 0 && !d.digits.empty())
        s.insert(s.begin(), '-');
    return s;
}
}

char Decimal_mark()
{
    return decimal_comma != 0 ? ',' : '.';
}

namespace {
// Blanks before and after the digits are literal and stay in the text; a minus sign stands before them.
std::string with_literal_blanks(double value, const std::string& pattern)
{
    const size_t first = pattern.find_first_not_of(' ');
    if (first == std::string::npos)
        return pattern;
    const size_t last = pattern.find_last_not_of(' ');
    std::string digits = Format_number(value, pattern.substr(first, last + 1 - first));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.erase(digits.begin());
    return (negative ? "-" : "") + pattern.substr(0, first) + digits + pattern.substr(last + 1);
}
}

std::string Format_number(double value, const std::string& pattern)
{
    if (!std::isfinite(value))
        return "n/v";
    if (!pattern.empty() && (pattern.front() == ' ' || pattern.back() == ' '))
        return with_literal_blanks(value, pattern);
    size_t e = pattern.find_first_of("Ee");
    std::string mantissa = pattern.substr(0, e);
    size_t point = mantissa.find('.');
    int int_zeros = 0, decimals = 0;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] != '0' && mantissa[i] != '#')
            continue;
        if (point == std::string::npos || i < point) {
            if (mantissa[i] == '0')
                ++int_zeros;
        } else {
            ++decimals;
        }
    }
    if (e != std::string::npos) {
        bool plus = e + 1 < pattern.size() && pattern[e + 1] == '+';
        int exp_digits = 0;
        for (size_t i = e + 1; i < pattern.size(); ++i)
            if (pattern[i] == '0')
                ++exp_digits;
        return scientific(value, decimals, exp_digits, plus);
    }
    return fixed(value, int_zeros, decimals);
}

std::string Format_general(float value)
{
    double v = value;
    if (!std::isfinite(v))
        return "n/v";
    if (v == 0)
        return "0";
    Decimal d = round_digits(to_decimal(std::fabs(v)), 7);
    int exponent = d.exp - 1;  // of the first digit
    std::string s;
    if (exponent >= 7 || exponent < -4) {
        s = std::string(1, digit_at(d, 1));
        if (d.digits.size() > 1)
            s += Decimal_mark() + d.digits.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2)
            e.insert(e.begin(), '0');
        s += (exponent < 0 ? "E-" : "E+") + e;
    } else {
        std::string int_part, frac;
        for (int p = 1; p <= d.exp; ++p)
            int_part += digit_at(d, p);
        if (int_part.empty())
            int_part = "0";
        for (int p = std::max(d.exp + 1, 1); p <= static_cast<int>(d.digits.size()); ++p)
            frac += digit_at(d, p);
        if (d.exp < 0)
            frac.insert(0, static_cast<size_t>(-d.exp), '0');
        s = int_part;
        if (!frac.empty())
            s += Decimal_mark() + frac;
    }
    if (v < 0)
        s.insert(s.begin(), '-');
    return s;
}

std::string Format_printed_number(float value)
{
    // The place of the sign: a blank before a value that is not negative (-0 included).
    const std::string general = Format_general(value);
    const bool negative = !general.empty() && general.front() == '-';
    return (negative ? "" : " ") + general + " ";
}

std::string With_limit_decimal_mark(std::string criterion)
{
    if (const size_t limit = criterion.find("1.0"); limit != std::string::npos)
        criterion[limit + 1] = Decimal_mark();
    return criterion;
}
