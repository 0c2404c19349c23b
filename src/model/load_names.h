// The names of the load cases and of the kinds of load, shared by the load dialogs, the pictures' and the
// report's lists of labels left out and the messages that name a load.
#pragma once
#include <string>

#include "model/loads.h"

// "G", "Q1" or "Q2", in either language.
std::string case_name(Load_case load_case);

// The caption of a kind's frame in the load dialogs without its units, in English or in Norwegian ("Point
// loads", "Punkt laster").
std::string Load_kind_name(Load_kind kind, bool english);
// The same in the language the dialogs show: the name the load pictures give a kind of load in their lists
// of labels left out.
std::string Load_kind_name(Load_kind kind);
