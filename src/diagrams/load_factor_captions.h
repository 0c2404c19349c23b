// The caption line at the top of each load diagram: the case's name in the current language, its
// serviceability factor after "SLS:" and its ultimate factor after "ULS:", labelled with the expression in
// force ("Eq. 6.10a:" / "Eq. 6.10b:") or, for the user's own factors, the design situation.
//
// The picture carries the diagram units (y upwards, 100 the top edge). x is the diagram's left margin and y
// the base line of its lowest row (20 for G, 10 for Q1 and Q2): the name stands at y + 90 and the factors at
// y + 88, the G line 10 lower, so the three captions stand alike at 100 and 98. The case is the one whose
// drawing flag is set; the picture is left with a black fore colour.
#pragma once
#include <string>

#include "platform/picture.h"

// The annex's factors: SLS and the ULS factor of the design situation in force.
void Draw_case_factor_caption(Picture& picture, float x, float y, float sls, float uls_610a, float uls_610b);
// The user's factors (annex "Use"): SLS and ULS of situation a or b.
void Draw_case_factor_caption_user(Picture& picture, float x, float y, float sls_a, float sls_b, float uls_a,
                                   float uls_b);

// One caption line at (x, y + 90), the name by `language_code` ("Eng" English, any other Norwegian).
void Write_case_factors(Picture& picture, float x, float y, float sls, float uls_610a, float uls_610b,
                        const std::string& name_nor, const std::string& name_eng);
void Write_case_factors_user(Picture& picture, float x, float y, float sls_a, float sls_b, float uls_a, float uls_b,
                             const std::string& name_nor, const std::string& name_eng);
