// Opening a project, its first half: the beam, supports, design basis and loads of a project record taken
// into the model, the beam part of the main window and the rows of the three load dialogs.
#pragma once
#include "files/project_record.h"

// Takes the model part of a record that Refused_project_part has passed. Sets `busy` and leaves it set
// (the pass that follows the opening clears it); every control is set with its click handlers blocked.
// Replaces the project texts, language, spans, supports (interior nodes simple), annex, design situation,
// combination type, psi0 indexes, the class of the record's annex alone (the other annexes keep theirs),
// self-weight, the national and user load factors and every load; the calculation points follow the new
// spans. A span length not above 0 sets span_input_error, fewer than two restrained freedoms
// support_error. The loads go into the dialogs' rows (span "0", values "0.00" in the system's decimal mark)
// and are read back from there: a load on a span the beam does not have is reported as the dialog reports
// it, with the dialog shown. A project without any load and without self-weight sets load_input_error and
// no_loads and reads nothing back. Draws the beam sketch; the results stay the previous project's until the
// next pass.
void Read_project_model_part(const Project_record& record);
