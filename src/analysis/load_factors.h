// The national load factors: psi0 of the variable loads, the safety-class factor of each annex and the nine
// factors of G, Q1 and Q2 (serviceability, EN 1990 expressions 6.10a and 6.10b), with their main-window labels.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The safety or reliability class of an annex that has one, with its factor: Kfi of Norway (class 1, or 2
// for the classes 2 to 4), Sk of Sweden, Kfi of Finland and Denmark (classes 1 to 3).
struct Annex_class_factors {
    const char* annex;        // `annex_code`
    const char* factor_name;  // "Kfi =" or "Sk ="
    int16_t* class_number;    // the annex's stored class
    float* factor;            // the annex's class factor
    std::optional<float> by_class[3];

    // The factor of class 1..3, or nullopt for a class the annex does not have.
    std::optional<float> factor_of(int16_t class_number) const;
};
// The class table of an annex, or nullptr for an annex without classes.
const Annex_class_factors* Class_factors_of(const std::string& annex);

// Reads the annex settings and writes psi0, the class factors, the nine load factors and the labels of the
// psi0 and class frames of the main window. A class number, psi0 index or annex code outside its table
// leaves what it would set unchanged (the user-defined annex "Use" keeps its factors untouched).
void Set_load_factors();
