// The structural model of the beam: members and their end nodes, the supported nodes and the restrained
// freedoms, and the two handlers that set the support at the start or the end of the beam.
#pragma once
#include <cstdint>
#include <string>

// Member i runs from node i to node i + 1, for i = 1 to span_count.
void Build_member_nodes();
// Rebuilds supported_node, n_supported_nodes, restrained_dof and n_restrained_dofs from span_count,
// n_nodes and the codes of the first and last node. Interior nodes always carry the beam and rotate freely.
void Build_restraints();
// List index 0 free ("F"), 1 simple ("R"), 2 fixed ("I"); any other index keeps the code. Rebuilds the
// restraints; a beam left with fewer than two restrained freedoms is refused with a message and
// support_error, and its result pictures are cleared. The beam sketch is redrawn either way.
void Set_start_support(int16_t& list_index);
void Set_end_support(int16_t& list_index);
// The list index of a support code ("F" 0, "R" 1, "I" 2); -1 for any other code.
int Support_list_index(const std::string& code);
