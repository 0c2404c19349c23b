// Load combinations and the load-case pass.
#include "analysis/load_combinations.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "analysis/factored_superposition.h"
#include "analysis/load_case_deflection.h"
#include "analysis/load_part_forces.h"
#include "analysis/scratch_files.h"
#include "analysis/span_end_forces.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"
#include "platform/finite_values.h"

namespace {
// Every table here is an array of floats or doubles, whose all-zero bytes are 0.0.
template <typename Array>
void zero(Array& array)
{
    static_assert(std::is_array_v<Array>);
    std::memset(&array, 0, sizeof array);
}

void combine_reactions(const std::string& key)
{
    if (annex_code == "Use")
        Combine_reactions_user(key);
    else
        Combine_reactions(key);
}

// The load part of Q1 on one span (fixed-end forces, load-part shear, moment and deflection, nodal moments)
// is the same in every pattern combination that loads the span: a run forms it once and copies it in where
// it is needed again. The copy is bit for bit what forming it again would give: the span's rows start from
// the cleared tables and hold its own loads alone, and its nodal moments are replayed in their order, since
// they may share an entry of the load vector with a neighbouring span.
struct Span_load_part {
    bool formed = false;
    float forces[max_case_columns + 1];
    double deflection[max_case_columns + 1];
};

struct Load_part_cache {
    Span_load_part q1[max_spans + 1];
};

// Set while a pattern run is under way; the load parts are kept only for the run that formed them.
Load_part_cache* load_part_cache = nullptr;

class Load_part_cache_of_run {
public:
    Load_part_cache_of_run() : cache(std::make_unique<Load_part_cache>()) { load_part_cache = cache.get(); }
    ~Load_part_cache_of_run() { load_part_cache = nullptr; }
    Load_part_cache_of_run(const Load_part_cache_of_run&) = delete;
    Load_part_cache_of_run& operator=(const Load_part_cache_of_run&) = delete;

private:
    std::unique_ptr<Load_part_cache> cache;
};

void form_q1_on_span(int16_t s)
{
    Load_forces_q1_span(s);
    Load_deflection_q1_span(s);
}

void load_q1_on_span(int16_t s)
{
    Span_load_part* part = load_part_cache ? &load_part_cache->q1[s] : nullptr;
    if (part && part->formed) {
        std::memcpy(&case_load_vm[s], &part->forces, sizeof part->forces);
        std::memcpy(&case_load_deflection[s], &part->deflection, sizeof part->deflection);
        Nodal_moments_q1_span(s);
        return;
    }
    form_q1_on_span(s);
    if (!part)
        return;
    std::memcpy(&part->forces, &case_load_vm[s], sizeof part->forces);
    std::memcpy(&part->deflection, &case_load_deflection[s], sizeof part->deflection);
    part->formed = true;
}

void load_q2_on_all_spans()
{
    for (int16_t s = 1; s <= span_count; ++s) {
        Load_forces_q2_span(s);
        Load_deflection_q2_span(s);
    }
}

void load_g_on_all_spans()
{
    Load_forces_g();
    Load_deflection_g();
}

// The combination values after the G and Q2 passes, the same in every pattern combination.
struct Permanent_and_q2_values {
    std::remove_reference_t<decltype(comb_shear)> shear;
    std::remove_reference_t<decltype(comb_moment)> moment;
    std::remove_reference_t<decltype(comb_deflection)> deflection;
    std::remove_reference_t<decltype(comb_support_force)> support_force;
    std::remove_reference_t<decltype(comb_support_moment)> support_moment;
};

void keep_combination(Permanent_and_q2_values& kept)
{
    std::memcpy(&kept.shear, &comb_shear, sizeof kept.shear);
    std::memcpy(&kept.moment, &comb_moment, sizeof kept.moment);
    std::memcpy(&kept.deflection, &comb_deflection, sizeof kept.deflection);
    std::memcpy(&kept.support_force, &comb_support_force, sizeof kept.support_force);
    std::memcpy(&kept.support_moment, &comb_support_moment, sizeof kept.support_moment);
}

void restore_combination(const Permanent_and_q2_values& kept)
{
    std::memcpy(&comb_shear, &kept.shear, sizeof kept.shear);
    std::memcpy(&comb_moment, &kept.moment, sizeof kept.moment);
    std::memcpy(&comb_deflection, &kept.deflection, sizeof kept.deflection);
    std::memcpy(&comb_support_force, &kept.support_force, sizeof kept.support_force);
    std::memcpy(&comb_support_moment, &kept.support_moment, sizeof kept.support_moment);
}

bool pass_q1(int16_t k)
{
    return Analyse_load_case("Nytt", k);
}

// The safety net at the end of a run: an envelope that overflowed would be drawn and checked as a result.
bool envelopes_finite()
{
    return All_finite(env_shear_min) && All_finite(env_shear_max) && All_finite(env_moment_min) &&
           All_finite(env_moment_max) && All_finite(env_deflection_min) && All_finite(env_deflection_max) &&
           All_finite(env_support_force_min) && All_finite(env_support_force_max) &&
           All_finite(env_support_moment_min) && All_finite(env_support_moment_max);
}

// Q1 spans of the pattern combinations, per span count (2 to 5) and combination (from 1), in load order.
// Rows of the same shape are added alike: all spans, each single span, alternate spans (1, 3 (, 5) and
// 2, 4), adjacent pairs, and an adjacent pair with one more span added last (3, 4 and then 1).
const std::vector<std::vector<int16_t>>& pattern_rows(int16_t spans)
{
    static const std::vector<std::vector<int16_t>> two = {{}, {1, 2}, {1}, {2}};
    static const std::vector<std::vector<int16_t>> three = {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}};
    static const std::vector<std::vector<int16_t>> four = {{},     {1, 2, 3, 4}, {1},    {2},    {3},
                                                           {4},    {1, 3},       {2, 4}, {1, 2}, {2, 3},
                                                           {3, 4}, {1, 2, 4},    {3, 4, 1}};
    static const std::vector<std::vector<int16_t>> five = {
        {},     {1, 2, 3, 4, 5}, {1},       {2},       {3},       {4},      {5},      {1, 3, 5}, {2, 4},
        {1, 2}, {2, 3},          {3, 4},    {4, 5},    {1, 2, 4}, {3, 4, 1}, {4, 5, 2}, {2, 3, 5}};
    static const std::vector<std::vector<int16_t>> none;
    switch (spans) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    }
    return none;
}
}

void Clear_case_results()
{
    zero(case_load_vm);
    zero(case_end_vm);
    zero(case_vm);
    zero(case_load_deflection);
    zero(case_node_deflection);
    zero(case_deflection);
    zero(load_vector);
    zero(node_displacement);
    zero(case_support_force);
    zero(case_support_moment);
}

void Clear_combination()
{
    zero(comb_shear);
    zero(comb_moment);
    zero(comb_deflection);
    zero(comb_support_force);
    zero(comb_support_moment);
}

void Clear_envelopes()
{
    zero(env_shear_min);
    zero(env_shear_max);
    zero(env_moment_min);
    zero(env_moment_max);
    zero(env_deflection_min);
    zero(env_deflection_max);
    zero(env_support_force_min);
    zero(env_support_force_max);
    zero(env_support_moment_min);
    zero(env_support_moment_max);
}

bool Analyse_load_case(const std::string& key, int16_t& k)
{
    Assemble_load_vector();
    Solve_load_case();
    for (int16_t s = 1; s <= span_count; ++s) {
        Member_end_forces(s);
        Compute_span_shear_moment(s);
        Compute_span_deflection(s);
        Combine_span(key, s);
        Envelope_deflection(s);
        Envelope_shear_moment(s);
    }
    combine_reactions(key);
    Envelope_reactions();
    if (k == 1 && !Write_geometry_record())
        return false;
    return Write_result_record(k);
}

bool Combine_g_and_q2(int16_t k)
{
    load_g_on_all_spans();
    if (!Analyse_load_case("Egen", k))
        return false;
    Clear_case_results();
    load_q2_on_all_spans();
    return Analyse_load_case("Nytt_2", k);
}

int16_t Pattern_combination_count(int16_t spans)
{
    const auto& rows = pattern_rows(spans);
    return rows.empty() ? int16_t{1} : static_cast<int16_t>(rows.size());
}

const std::vector<int16_t>& Pattern_q1_spans(int16_t spans, int16_t k)
{
    static const std::vector<int16_t> no_span;
    const auto& rows = pattern_rows(spans);
    if (k < 1 || k > static_cast<int16_t>(rows.size()))
        return no_span;
    return rows[k - 1];
}

bool Q1_acts_on_span(int16_t k, int16_t span)
{
    if (load_combination_type != 2 || span_count == 1)
        return span >= 1 && span <= span_count;
    const std::vector<int16_t>& spans = Pattern_q1_spans(span_count, k);
    return std::find(spans.begin(), spans.end(), span) != spans.end();
}

bool Add_q1_spans(int16_t k, const std::vector<int16_t>& spans)
{
    for (const int16_t s : spans)
        load_q1_on_span(s);
    return pass_q1(k);
}

bool Run_pattern_combinations()
{
    if (span_count == 1)
        return Run_single_combination();
    combination_count = Pattern_combination_count(span_count);
    const Load_part_cache_of_run cache;
    const Result_file_session result_file(true);
    Clear_case_results();
    Clear_combination();
    if (!Combine_g_and_q2(1))
        return false;
    // The G and Q2 passes of every later combination would give these values again: the envelopes hold
    // them already (an extreme met a second time changes nothing), and the record they would write is
    // overwritten by the Q1 pass of the same combination. Each later combination starts from them.
    const auto permanent_and_q2 = std::make_unique<Permanent_and_q2_values>();
    keep_combination(*permanent_and_q2);
    for (int16_t k = 2; k <= combination_count; ++k) {
        Clear_case_results();
        restore_combination(*permanent_and_q2);
        if (!Add_q1_spans(k, Pattern_q1_spans(span_count, k)))
            return false;
    }
    return envelopes_finite();
}

bool Run_single_combination()
{
    load_g_on_all_spans();
    Assemble_load_vector();
    Solve_load_case();
    Combine_load_case_all_spans("Egen");
    Clear_case_results();

    for (int16_t s = 1; s <= span_count; ++s)
        load_q1_on_span(s);
    Assemble_load_vector();
    Solve_load_case();
    Combine_load_case_all_spans("Nytt");
    Clear_case_results();

    load_q2_on_all_spans();
    Assemble_load_vector();
    Solve_load_case();
    Combine_load_case_all_spans("Nytt_2");

    for (int16_t s = 1; s <= span_count; ++s) {
        Copy_envelope_deflection(s);
        Copy_envelope_shear_moment(s);
    }
    Copy_envelope_reactions();

    combination_count = 1;
    if (!envelopes_finite() || !Write_geometry_record())
        return false;
    int16_t first = 1;
    return Write_result_record(first);
}

void Combine_load_case_all_spans(const std::string& key)
{
    for (int16_t s = 1; s <= span_count; ++s) {
        Compute_span_results(s);
        Combine_span(key, s);
    }
    combine_reactions(key);
}
