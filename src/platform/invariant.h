// A check of the program's own invariants that stays on in every build, the tests included: a broken one
// (a fault of the program, never of the user's input) is reported with its place and ends the program,
// instead of running on into a wrong dereference or a wrong number.
#pragma once

[[noreturn]] void Zolm_check_failed(const char* condition, const char* text, const char* file, int line);

#define Zolm_check(condition, text) \
    ((condition) ? static_cast<void>(0) : Zolm_check_failed(#condition, text, __FILE__, __LINE__))
