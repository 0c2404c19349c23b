// Members, supports and restrained freedoms of the beam, and the support handlers of the main window.
#include "analysis/beam_supports.h"

#include "diagrams/beam_sketch.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
void add_supported_node(int16_t node)
{
    ++n_supported_nodes;
    supported_node[n_supported_nodes] = node;
}

// The node is always the supported node appended last.
void add_restrained_dof(int16_t local_freedom)
{
    ++n_restrained_dofs;
    restrained_dof[1][n_restrained_dofs] = supported_node[n_supported_nodes];
    restrained_dof[2][n_restrained_dofs] = local_freedom;
}

void add_end_node(int16_t node, const std::string& code)
{
    if (code == "R") {
        add_supported_node(node);
        add_restrained_dof(1);
    } else if (code == "I") {
        add_supported_node(node);
        add_restrained_dof(1);
        add_restrained_dof(2);
    }
}

// The support types in the order of the support lists.
constexpr const char* support_list_codes[] = {"F", "R", "I"};
constexpr int support_list_rows = 3;

void set_code_from_list(std::string& code, int16_t list_index)
{
    // An index outside the list keeps the code.
    if (list_index >= 0 && list_index < support_list_rows)
        code = support_list_codes[list_index];
}

void report_unstable_beam()
{
    if (language_code == "Nor")
        Show_message("Det er beskrevet for lite nullforskyvninger, bjelken er ustabil", "Oppleggsbetingelser",
                     Msg_icon::warning);
    else
        Show_message("Number of restraints are insufficient,the beam is unstable", "Support conditions",
                     Msg_icon::warning);
}

// Stability test and sketch redraw shared by both handlers.
void check_supports_and_redraw()
{
    Build_restraints();
    Form& main = Main_form();
    // Two restrained freedoms always hold the beam: two deflections at different nodes, or one fixed end.
    if (n_restrained_dofs > 1) {
        support_error = false;
    } else {
        report_unstable_beam();
        support_error = true;
        main.picture("Picresult").clear();
        main.picture("Picdisp").clear();
    }
    sketch_margin = main_sketch_margin;
    sketch_base_y = main_sketch_base_y;
    Redraw_beam_sketch(sketch_margin, sketch_base_y);
}
}

void Build_member_nodes()
{
    for (int16_t i = 1; i <= span_count; ++i) {
        member_node_start[i] = i;
        member_node_end[i] = static_cast<int16_t>(i + 1);
    }
}

void Build_restraints()
{
    n_supported_nodes = 0;
    n_restrained_dofs = 0;
    for (int k = 1; k <= max_restrained_dofs; ++k) {
        restrained_dof[1][k] = 0;
        restrained_dof[2][k] = 0;
    }
    add_end_node(1, node_support_code[1]);
    for (int16_t i = 2; i <= n_nodes - 1; ++i) {
        add_supported_node(i);
        add_restrained_dof(1);
    }
    add_end_node(n_nodes, node_support_code[n_nodes]);
}

void Set_start_support(int16_t& list_index)
{
    node_support_code[1] = "";
    set_code_from_list(start_support_code, list_index);
    node_support_code[1] = start_support_code;
    check_supports_and_redraw();
}

void Set_end_support(int16_t& list_index)
{
    node_support_code[n_nodes] = "";
    set_code_from_list(end_support_code, list_index);
    node_support_code[n_nodes] = end_support_code;
    check_supports_and_redraw();
}

int Support_list_index(const std::string& code)
{
    for (int i = 0; i < support_list_rows; ++i)
        if (code == support_list_codes[i])
            return i;
    return -1;
}
