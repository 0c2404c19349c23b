// The names of the load cases and of the kinds of load.
#include "model/load_names.h"

#include "model/program_state.h"

namespace {
// One language's four captions; Load_kind_name picks the set once, then the field by kind.
struct Kind_names {
    const char* moment;
    const char* uniform;
    const char* trapezoid;
    const char* point;
};

const Kind_names english_kinds = {"Moment loads", "Uniform loads", "Trapezoidal loads", "Point loads"};
const Kind_names norwegian_kinds = {"Moment laster", "Jevn fordelte laster", "Trapes laster", "Punkt laster"};
}

std::string case_name(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: return "G";
    case Load_case::q1: return "Q1";
    case Load_case::q2: return "Q2";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer; it
    // gives an empty name.
    return {};
}

std::string Load_kind_name(Load_kind kind, bool english)
{
    const Kind_names& names = english ? english_kinds : norwegian_kinds;
    switch (kind) {
    case Load_kind::uniform: return names.uniform;
    case Load_kind::trapezoid: return names.trapezoid;
    case Load_kind::point: return names.point;
    case Load_kind::moment: return names.moment;
    }
    return {};
}

std::string Load_kind_name(Load_kind kind)
{
    // Any language_code but "Eng" gives the Norwegian names, so an unknown code yields Norwegian
    // here while In_language yields an empty text.
    return Load_kind_name(kind, language_code == "Eng");
}
