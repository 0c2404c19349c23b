// The shared data model: every group of global variables, and model_reset() to return all of them to
// their program-start values.
#pragma once
#include "model/analysis_results.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/buckling_input.h"
#include "model/check_results.h"
#include "model/calc_points.h"
#include "model/current_section.h"
#include "model/detailed_results.h"
#include "model/load_input.h"
#include "model/loads.h"
#include "model/ltb_state.h"
#include "model/profile_tables.h"
#include "model/program_state.h"
#include "model/recalculation_state.h"
#include "model/report_state.h"
#include "model/section_family_results.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "model/tube_section.h"
#include "model/start_up_state.h"

// Returns every variable of the model to its program-start value (tests start from here).
void model_reset();
