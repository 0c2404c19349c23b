// Sums of the plate table.
#include "sections/plate_table.h"

Plate_sums Sum_plates(std::span<const Plate> plates)
{
    Plate_sums s;
    for (const Plate& p : plates) {
        double a = p.w * p.t;
        double yc = p.y + p.w / 2;
        double zc = p.z + p.t / 2;
        s.area += a;
        s.first_y += yc * a;
        s.first_z += zc * a;
        s.transfer_y += yc * yc * a;
        s.transfer_z += zc * zc * a;
        s.own_horizontal += p.w * p.t * p.t * p.t / 12;
        s.own_vertical += p.t * p.w * p.w * p.w / 12;
        double longer = p.w < p.t ? p.t : p.w;
        double shorter = p.w < p.t ? p.w : p.t;
        s.torsion += longer * shorter * shorter * shorter / 3;
    }
    return s;
}
