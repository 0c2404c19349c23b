// One complete pass of Recalculate_all, headless, for the worst case the input allows (the project of
// support/worst_case_project.h: five spans, 17 pattern combinations, every load list of the three cases
// well filled). The scratch files are written and read back in every pass.
#include <benchmark/benchmark.h>

#include "analysis/recalculation.h"
#include "app/window_tables.h"
#include "model/model.h"
#include "support/worst_case_project.h"

namespace {
bool set_up_worst_case()
{
    Register_window_control_tables();
    if (!Enter_worst_case_project())
        return false;
    Recalculate_all();
    return results_current && combination_count == 17 && load_combination_type == 2;
}

void Recalculate_all_worst_case(benchmark::State& state)
{
    if (!set_up_worst_case()) {
        state.SkipWithError("the worst-case project did not give a complete pass of 17 combinations");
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
