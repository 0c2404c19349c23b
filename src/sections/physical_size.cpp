// The physical lower bounds of a section: one table of the plates each welded family is given by, and the
// bounds every family's gross properties must meet.
#include "sections/physical_size.h"

#include <cmath>

#include "model/current_section.h"
#include "model/section_input.h"
#include "model/section_types.h"

namespace {
// The square plate of side min_plate_thickness_mm: its area, second moment and elastic modulus.
constexpr double min_side = min_plate_thickness_mm;
constexpr double min_area = min_side * min_side;                          // mm2
constexpr double min_second_moment = min_side * min_side * min_side * min_side / 12;  // mm4
constexpr double min_elastic_modulus = min_side * min_side * min_side / 6;           // mm3

// The dimensions (mm) each family given by its plates must have; a projection such as the box's a or the
// hat's c may be 0 and is not listed. The rolled families take theirs from their tables, the general
// section from its properties.
constexpr int max_family_plates = 6;

struct Family_plates {
    int16_t type;
    const float* plates[max_family_plates];  // unused entries are null
};

const Family_plates family_plates[] = {
    {section_welded_i, {&welded_i_h, &welded_i_b, &welded_i_tw, &welded_i_tf}},
    {section_mono_i, {&mono_i_h, &mono_i_b1, &mono_i_b2, &mono_i_tw, &mono_i_tf1, &mono_i_tf2}},
    {section_welded_box, {&box_h, &box_b, &box_tw, &box_tf}},
    {section_hat_box_equal, {&hsq_h, &hsq_b2, &hsq_tw, &hsq_tf1, &hsq_tf2}},
    {section_hat_box_unequal, {&hsq2_h, &hsq2_b2, &hsq2_tw, &hsq2_tf1, &hsq2_tf2}},
    {section_box_unequal, {&box2_h, &box2_b2, &box2_tw, &box2_tf1, &box2_tf2}},
    {section_tube, {&tube_d, &tube_t}},
};

bool at_least(double value, double bound)
{
    return std::isfinite(value) && value >= bound;
}
}

bool Section_of_physical_size()
{
    for (const Family_plates& family : family_plates)
        if (family.type == section_type)
            for (const float* plate : family.plates)
                if (plate && !at_least(*plate, min_plate_thickness_mm))
                    return false;
    return at_least(sec_area, min_area) && at_least(sec_iy, min_second_moment) &&
           at_least(sec_wel_y, min_elastic_modulus);
}
