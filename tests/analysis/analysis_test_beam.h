// Test helpers: a beam with its load lists and calculation points built as the load readers build them,
// and a complete analysis run.
#pragma once
#include <string>
#include <vector>

#include "model/loads.h"

using Test_case = Load_case;  // the name the analysis tests give the load cases

// The beam alone: one span per entry of `lengths` (m), the end support codes, E (kN/m2) and I (m4) on
// every span.
void Set_test_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end,
                   double e_modulus, double inertia);
// An HEA 200 beam in steel, with 50 equal divisions per span.
void Make_test_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end);
void Add_test_uniform(Test_case load_case, int span, float q);
void Add_test_trapezoid(Test_case load_case, int span, float q1, float q2, float x1, float x2);
void Add_test_point(Test_case load_case, int span, float p, float x);
void Add_test_moment(Test_case load_case, int span, float m, float x);
// Rebuilds the analysis set with the extra points of every point and moment load, then tidies it.
void Build_test_points();
// Prepares the stiffness, clears the tables and runs load-combination type 1 or 2; false on any failure.
bool Run_test_analysis(int combination_type);
