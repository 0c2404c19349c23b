// Load vector, member end forces, support reactions and the shear and moment along a span.
// f1..f4: forces (up) and moments (counterclockwise) that the nodes exert on the span, without the
// fixed-end forces; FL = case_load_vm, END = case_end_vm.
#include "analysis/span_end_forces.h"

#include "analysis/load_case_deflection.h"
#include "analysis/stiffness_solver.h"
#include "model/model.h"

namespace {
struct End_forces {
    float f1, f2, f3, f4;
};

End_forces end_forces(int16_t s)
{
    Element_stiffness_record k;
    Element_stiffness(s, span_length[s], span_inertia, beam_e_modulus, k);
    const int a = member_node_start[s];
    const int b = member_node_end[s];
    const double u1 = node_displacement[2 * a - 1], t1 = node_displacement[2 * a];
    const double u2 = node_displacement[2 * b - 1], t2 = node_displacement[2 * b];
    return {static_cast<float>(k.k11 * u1 + k.k12 * t1 + k.k13 * u2 + k.k14 * t2),
            static_cast<float>(k.k12 * u1 + k.k22 * t1 + k.k23 * u2 + k.k24 * t2),
            static_cast<float>(k.k13 * u1 + k.k23 * t1 + k.k33 * u2 + k.k34 * t2),
            static_cast<float>(k.k14 * u1 + k.k24 * t1 + k.k34 * u2 + k.k44 * t2)};
}

void add(float& total, double value)
{
    total = static_cast<float>(total + value);
}

// A support that leaves the node free to turn (every one but a fixed end) can exert no moment. The member
// end moments at such a node add up to the concentrated moment applied there as a nodal load, which is a
// load and not a reaction.
bool rotation_restrained(int node)
{
    for (int k = 1; k <= n_restrained_dofs; ++k)
        if (restrained_dof[1][k] == node && restrained_dof[2][k] == 2)
            return true;
    return false;
}
}

void Assemble_load_vector()
{
    for (int s = 1; s <= span_count; ++s) {
        const int a = member_node_start[s];
        const int b = member_node_end[s];
        load_vector[2 * a - 1] -= case_load_vm[s][1];
        load_vector[2 * a] += case_load_vm[s][2];
        load_vector[2 * b - 1] += case_load_vm[s][3];
        load_vector[2 * b] -= case_load_vm[s][4];
    }
}

void Member_end_forces(int16_t span)
{
    const End_forces f = end_forces(span);
    const float* fl = case_load_vm[span];
    for (int k = 1; k <= n_supported_nodes; ++k) {
        const bool takes_moment = rotation_restrained(supported_node[k]);
        if (supported_node[k] == member_node_start[span]) {
            add(case_support_force[k], static_cast<double>(f.f1) + fl[1]);
            if (takes_moment)
                add(case_support_moment[k], static_cast<double>(f.f2) - fl[2]);
        }
        if (supported_node[k] == member_node_end[span]) {
            add(case_support_force[k], static_cast<double>(f.f3) - fl[3]);
            if (takes_moment)
                add(case_support_moment[k], static_cast<double>(f.f4) + fl[4]);
        }
    }
}

void Compute_span_shear_moment(int16_t span)
{
    const End_forces f = end_forces(span);
    float* end = case_end_vm[span];
    const float* fl = case_load_vm[span];
    float* total = case_vm[span];
    end[1] = f.f1;
    end[2] = -f.f2;
    end[3] = -f.f3;
    end[4] = f.f4;
    for (int c = 1; c <= 4; ++c)
        total[c] = static_cast<float>(static_cast<double>(fl[c]) + end[c]);
    // The end-force shear is the same at every point (row 3 of the element matrix negates row 1 exactly);
    // the end-force moment runs linearly between its end values.
    const double l = span_length[span];
    for (int j = 3; j <= n_calc_points[span]; ++j) {
        const double x = calc_point_x[span][j];
        end[2 * j - 1] = end[1];
        end[2 * j] = static_cast<float>(end[2] + (static_cast<double>(end[4]) - end[2]) * x / l);
        total[2 * j - 1] = static_cast<float>(static_cast<double>(fl[2 * j - 1]) + end[2 * j - 1]);
        total[2 * j] = static_cast<float>(static_cast<double>(fl[2 * j]) + end[2 * j]);
    }
}

void Compute_span_results(int16_t span)
{
    Member_end_forces(span);
    Compute_span_shear_moment(span);
    Compute_span_deflection(span);
}
