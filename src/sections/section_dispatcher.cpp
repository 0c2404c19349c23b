// The section dispatcher: the order of each family's steps, the closed families, and the self-weight.
#include "sections/section_dispatcher.h"

#include "model/beam.h"
#include "model/current_section.h"
#include "model/section_input.h"
#include "platform/windows.h"

namespace {
// Closed sections get no lateral-torsional buckling check. The box is set only when it is ticked, so a
// section pass that finds it already clear raises no click of its own.
void Untick_lateral_buckling()
{
    Form& main = Main_form();
    if (main.value("Check_vipping") != 0)
        main.set_value("Check_vipping", 0);
}

// A family whose procedures the program does not hold: nothing is computed, and the section left by the
// previous family must not be verified in its place.
void Family_not_available()
{
    sec_valid = false;
}
}

void Calc_section(int16_t span)
{
    (void)span;
    sec_valid = true;
    switch (section_type) {
    case 1:  // HEA, HEB, HEM, IPE
    case 2:
    case 3:
    case 4:
    case 5:  // UPE
    case 15:  // INP
    case 16:  // UNP
    case 21:  // welded doubly symmetric I
    case 22:  // welded singly symmetric I
    case 41:  // general section
    case 101:  // UB, UC, UBP
    case 102:  // J
    case 103:  // PFC, CH
        Family_not_available();
        break;
    case 6:  // hot-finished SHS, RHS; cold-formed SHS, RHS
    case 7:
    case 8:
    case 9:
    case 23:  // welded box
    case 24:  // hat-shaped boxes
    case 25:
    case 27:  // box with unequal flanges
    case 31:  // circular tube
        Family_not_available();
        Untick_lateral_buckling();
        break;
    default:
        // A code no dialog sets (a damaged project file): there is no section to verify.
        sec_valid = false;
        break;
    }
}

void Calc_section_all_spans()
{
    for (int16_t span = 1; span <= span_count; ++span)
        Calc_section(span);
}

void Store_self_weight(int16_t span)
{
    if (span < 1 || span > max_spans)
        return;
    self_weight_span[span] = sec_mass / 100.0f;
}
