// Element stiffness, band assembly with the restraints, banded factorisation and substitution.
#include "analysis/stiffness_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/beam_supports.h"
#include "model/model.h"

namespace {
// Working block of the assembly: two matrix rows (the freedoms of one node) and their band columns.
constexpr int block_columns = 50;
using Assembly_block = double[3][block_columns + 1];

// Offset of K(row, column), column >= row, in the row-by-row band store, where each row holds B
// entries starting with its diagonal. With B = 4, K(3, 5) is at 4*3 - 4 + 5 - 3 + 1 = 11, the
// third entry of row 3.
int band_position(int bandwidth, int row, int column)
{
    return bandwidth * row - bandwidth + column - row + 1;
}

// Block column c stands for global column 2 node - 2 + c, so column 1 of row 1 and column 2 of row
// 2 are the diagonals. Only the upper triangle is kept: a start node also takes its coupling to
// the end node, while an end node takes only its own diagonal terms.
void add_member_terms(Assembly_block& block, int node)
{
    for (int16_t i = 1; i <= span_count; ++i) {
        Element_stiffness_record k;
        if (member_node_start[i] == node) {
            Element_stiffness(i, span_length[i], span_inertia, beam_e_modulus, k);
            // Block column of the end node's deflection, which is 3 when the end node is node + 1.
            const int s = 2 * (member_node_end[i] - node) + 1;
            block[1][1] += k.k11;
            block[1][2] += k.k12;
            block[2][2] += k.k22;
            block[1][s] += k.k13;
            block[1][s + 1] += k.k14;
            block[2][s] += k.k23;
            block[2][s + 1] += k.k24;
        } else if (member_node_end[i] == node) {
            Element_stiffness(i, span_length[i], span_inertia, beam_e_modulus, k);
            block[1][1] += k.k33;
            block[1][2] += k.k34;
            block[2][2] += k.k44;
        }
    }
}

// A restrained freedom gets a zero row and column and a unit diagonal, so its displacement comes out
// exactly 0 when its load entry is 0.
void apply_restraints(Assembly_block& block, int node, int bandwidth)
{
    for (int k = 1; k <= n_restrained_dofs; ++k) {
        if (restrained_dof[1][k] != node)
            continue;
        const int r = restrained_dof[2][k];
        for (int c = 1; c <= bandwidth + 2; ++c)
            block[r][c] = 0;
        for (int row = 1; row <= r; ++row)
            block[row][r] = 0;
        block[r][r] = 1.0;
    }
    // Later nodes' restrained freedoms also lose their column in this node's rows, because those
    // entries lie above the diagonal of the restrained row.
    for (int m = node + 1; m <= n_nodes; ++m) {
        for (int k = 1; k <= n_restrained_dofs; ++k) {
            if (restrained_dof[1][k] != m)
                continue;
            const int c = 2 * (m - node) + restrained_dof[2][k];
            if (c <= bandwidth) {
                block[1][c] = 0;
                block[2][c] = 0;
            }
        }
    }
}

bool usable_pivot(double pivot)
{
    // The restrained matrix of a stable beam with positive E, I and L is positive definite.
    return std::isfinite(pivot) && pivot > 0;
}
}

void Element_stiffness(int16_t span, float length, const double (&inertia)[max_spans + 1], double e_modulus,
                       Element_stiffness_record& record)
{
    const double i = static_cast<float>(inertia[span]);
    const double l = length;
    // Example: E = 210e6 kN/m2, I = 1e-4 m4 and L = 5 m give EI = 21000, k11 = 2016, k12 = 5040,
    // k22 = 16800 and k24 = 8400.
    record.k11 = 12.0 * e_modulus * i / (l * l * l);
    record.k12 = 6.0 * e_modulus * i / (l * l);
    record.k22 = 4.0 * e_modulus * i / l;
    record.k24 = 2.0 * e_modulus * i / l;
    record.k13 = -record.k11;
    record.k14 = record.k12;
    record.k23 = -record.k12;
    record.k33 = record.k11;
    record.k34 = -record.k12;
    record.k44 = record.k22;
}

void Assemble_stiffness()
{
    int largest_difference = 0;
    for (int i = 1; i <= span_count; ++i)
        largest_difference = std::max(largest_difference, std::abs(member_node_start[i] - member_node_end[i]));
    // With two freedoms per node, a member whose nodes differ by d reaches 2 d + 1 columns past
    // the start diagonal, so B = 2 d + 2, which is 4 for neighbouring nodes.
    half_bandwidth = static_cast<int16_t>(2 * largest_difference + 2);
    n_equations = static_cast<int16_t>(2 * n_nodes);
    const int bandwidth = half_bandwidth;

    int p = 0;
    for (int node = 1; node <= n_nodes; ++node) {
        Assembly_block block = {};
        add_member_terms(block, node);
        apply_restraints(block, node, bandwidth);
        // Rows are written in freedom order, B entries each, which is the layout band_position
        // reads. Row 2 node - 1 starts at entry B (2 node - 2) + 1.
        for (int c = 1; c <= bandwidth; ++c)
            band_stiffness[++p] = block[1][c];
        for (int c = 2; c <= bandwidth + 1; ++c)
            band_stiffness[++p] = block[2][c];
    }
}

bool Factorise_band_matrix(int16_t equations, int16_t bandwidth)
{
    const int n_eq = equations;
    const int b = bandwidth;
    auto a = [b](int row, int column) -> double& { return band_stiffness[band_position(b, row, column)]; };
    // Elimination leaves each pivot on the diagonal and, to its right, the multipliers of the
    // eliminated row; Solve_band_system uses these as the factor.
    for (int n = 1; n <= n_eq - 1; ++n) {
        if (!usable_pivot(a(n, n)))
            return false;
        // last = min(N, n + B - 1), the lowest row the band of row n reaches.
        const int last = (b + n - n_eq > 0) ? n_eq : b + n - 1;
        for (int i = n + 1; i <= last; ++i) {
            const double c = a(n, i) / a(n, n);
            if (c == 0)
                continue;
            for (int j = i; j <= last; ++j)
                a(i, j) = a(i, j) - c * a(n, j);
            // Stored only after the inner loop, because the updates of row i read a(n, j) for
            // every j >= i, and none of these may have been replaced yet.
            a(n, i) = c;
        }
    }
    // The loop stops at N - 1, so the last pivot is checked here. On a false return,
    // band_stiffness has already been partly eliminated in place.
    if (!usable_pivot(a(n_eq, n_eq)))
        return false;
    for (int p = 1; p <= n_eq * b; ++p)
        band_factor[p] = band_stiffness[p];
    return true;
}

void Solve_band_system(int16_t equations, int16_t bandwidth, double (&vector)[max_band_entries + 1])
{
    const int n_eq = equations;
    const int b = bandwidth;
    auto f = [b](int row, int column) { return band_factor[band_position(b, row, column)]; };
    // Forward pass with the stored multipliers, running top to bottom so that each vector[j] it
    // reads is already final; first = max(1, i - B + 1).
    for (int i = 2; i <= n_eq; ++i) {
        const int first = (i - b + 1 > 0) ? i - b + 1 : 1;
        double sum = 0;
        for (int j = first; j <= i - 1; ++j)
            sum += vector[j] * f(j, i);
        vector[i] = vector[i] - sum;
    }
    // Divides by the pivots kept on the diagonal.
    for (int i = 1; i <= n_eq; ++i)
        vector[i] = vector[i] / f(i, i);
    // Backward pass from the bottom row up over the columns the band reaches, with last = min(N, i
    // + B - 1); each vector[j] it reads is already solved.
    for (int i = n_eq - 1; i >= 1; --i) {
        const int last = (n_eq - i - b >= 0) ? b + i - 1 : n_eq;
        double sum = 0;
        for (int j = i + 1; j <= last; ++j)
            sum += vector[j] * f(i, j);
        vector[i] = vector[i] - sum;
    }
}

bool Prepare_stiffness()
{
    // Both must run before assembly, which reads member_node_start, member_node_end and
    // restrained_dof.
    Build_member_nodes();
    Build_restraints();
    // The span-length reader refuses lengths that are not positive; a length that slipped through would
    // divide by zero in the element stiffness.
    for (int s = 1; s <= span_count; ++s) {
        // The negated comparison also rejects NaN.
        if (!(span_length[s] > 0) || !std::isfinite(span_length[s]))
            return false;
    }
    Assemble_stiffness();
    return Factorise_band_matrix(n_equations, half_bandwidth);
}

void Solve_load_case()
{
    // Freedom dof of a node is entry 2 node + dof - 2, which is 2 node - 1 for deflection and 2
    // node for rotation. A zero load there gives a zero displacement through the unit diagonal.
    for (int k = 1; k <= n_restrained_dofs; ++k)
        load_vector[2 * restrained_dof[1][k] + restrained_dof[2][k] - 2] = 0;
    Solve_band_system(n_equations, half_bandwidth, load_vector);
    for (int i = 1; i <= n_equations; ++i)
        node_displacement[i] = load_vector[i];
}
