// One complete pass of Recalculate_all, headless, for the worst case the input allows (the project of
// support/worst_case_project.h: five spans, 17 pattern combinations, every load list of the three cases
// well filled, here with an overhang at its end). The scratch files are written and read back in every
// pass.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/recalculation.h"
#include "app/window_tables.h"
#include "model/model.h"
#include "support/worst_case_project.h"

namespace {
// The worst-case project with its last span made an overhang beyond the fifth support and every flange
// without restraint points: the critical moment of every span comes from the buckling solver in every
// combination that compresses one of its flanges. The spans between supports take the costliest buckling
// lengths, k 0.7 on the top flange (two solutions: forks and held ends) and k 1.5 on the bottom flange (a
// third, the stretched span).
bool set_up_worst_case()
{
    Register_window_control_tables();
    if (!Enter_worst_case_project())
        return false;
    const std::string free_end = "F";
    end_support_code = free_end;
    node_support_code[n_nodes] = free_end;
    for (int s = 1; s <= span_count; ++s) {
        ltb_restraints_top[s] = 0;
        ltb_restraints_bot[s] = 0;
        ltb_k_top[s] = 0.7f;
        ltb_k_bot[s] = 1.5f;
    }
    Recalculate_all();
    // Both flanges of the spans between supports are compressed somewhere, the overhang's bottom flange.
    bool every_span_checked = uf_ltb_max_bot[span_count] > 0;
    for (int s = 1; s < span_count; ++s)
        every_span_checked = every_span_checked && uf_ltb_max_bot[s] > 0 && uf_ltb_max_top[s] > 0;
    return results_current && combination_count == 17 && load_combination_type == 2 && every_span_checked;
}

void Recalculate_all_worst_case(benchmark::State& state)
{
    if (!set_up_worst_case()) {
        state.SkipWithError("the worst-case project did not give a complete pass of 17 combinations with every "
                            "span checked");
        return;
    }
    for (auto _ : state)
        Recalculate_all();
    if (!results_current)
        state.SkipWithError("a pass did not complete");
}

BENCHMARK(Recalculate_all_worst_case)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}

BENCHMARK_MAIN();
