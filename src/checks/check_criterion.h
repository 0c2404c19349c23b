// The criterion a check line states beside its utilisation, passing or failing: one rule for the detailed
// results on screen and the printed report, so that neither ever states a failing check as met.
#pragma once
#include <string>

// A check fails from this utilisation on, as the main window colours it.
inline constexpr float failing_utilisation = 1.0f;
[[nodiscard]] bool Check_fails(float uf);

// The criterion text of a line whose utilisation is uf. `passing` is the line's text with its "< 1.0" and
// the blanks around it; for a failing check its "<" reads ">=" in the same width where a blank can give way:
// "<  1.0" becomes ">= 1.0", "< 1.0  (" becomes ">= 1.0 (" (only "< 1.0" without a spare blank grows by
// one). The limit takes the system's decimal mark.
[[nodiscard]] std::string Criterion_text(const char* passing, float uf);
