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
// The worst-case project with its last span made an overhang beyond the fifth support, its flanges without
// restraint points: the critical moment of that cantilever comes from the buckling solver in every
// combination that compresses one of its flanges.
bool set_up_worst_case()
{
    Register_window_control_tables();
    if (!Enter_worst_case_project())
        return false;
    const std::string free_end = "F";
    end_support_code = free_end;
    node_support_code[n_nodes] = free_end;
    ltb_restraints_top[span_count] = 0;
    ltb_restraints_bot[span_count] = 0;
    Recalculate_all();
    return results_current && combination_count == 17 && load_combination_type == 2 &&
           uf_ltb_max_bot[span_count] > 0;
}

void Recalculate_all_worst_case(benchmark::State& state)
{
    if (!set_up_worst_case()) {
        state.SkipWithError("the worst-case project did not give a complete pass of 17 combinations with the "
                            "overhang checked");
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
