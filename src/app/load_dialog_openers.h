// The main window's openers of the load dialogs: the G, Q1 and Q2 buttons and the G and Q1 load diagrams.
// Each hides the other dialog it names and shows its own modal to the main window, returning once its
// dialog is hidden again; while a span length is missing or invalid (`span_input_error`) none opens
// anything or says anything.
#pragma once
#include <vector>

#include "app/main_window_menus.h"

// G: hide Q1, show G.
void Cmdegenlast_Click();
void Picegenlast_Click();
// Q1: hide G, show Q1.
void Cmdnyttelast_Click();
void Picnyttelast_Click();
// Q2: hide G (Q1 stays as it is), show Q2.
void Cmdnyttelast_2_Click();

// The five openers with their controls, for the window on screen to connect.
std::vector<Main_window_command> Load_dialog_opener_commands();
