// Adding one solved load case into the current combination with its load factors, and the envelopes.
// Keys: "Egen" the permanent load G (replaces the span values), "Nytt" Q1 and "Nytt_2" Q2 (add to them);
// any other key changes nothing. Shear, moment and reactions take the ultimate factors of 6.10a or 6.10b
// (design situation a or b for the annex "Use"), the deflection the serviceability factors. The combined
// moment changes sign: in the combination tables a sagging moment is negative.
#pragma once
#include <cstdint>
#include <string>

// The factor of shear and moment of the case of `key` in the combinations of this pass (its ultimate factor
// of 6.10a or 6.10b, the user's under "Use"); 0 for an unknown key.
float Ultimate_factor_of_case(const std::string& key);

// Deflection, then shear and moment of span s, with the user's factors for the annex "Use".
void Combine_span(const std::string& key, int16_t& span);
void Combine_deflection(const std::string& key, int16_t span);
void Combine_deflection_user(const std::string& key, int16_t span);
void Combine_shear_moment(const std::string& key, int16_t span);
void Combine_shear_moment_user(const std::string& key, int16_t span);
// The support reactions always add, for G as well (the combination starts cleared).
void Combine_reactions(const std::string& key);
void Combine_reactions_user(const std::string& key);

// Pattern combinations, after every load-case pass: a value <= 0 replaces the minimum when larger in
// magnitude, a positive value replaces the maximum when larger; ties keep the stored extreme.
void Envelope_deflection(int16_t span);
void Envelope_shear_moment(int16_t span);
void Envelope_reactions();
// Single combination: each value <= 0 goes into the minimum, each positive one into the maximum.
void Copy_envelope_deflection(int16_t span);
void Copy_envelope_shear_moment(int16_t span);
void Copy_envelope_reactions();
