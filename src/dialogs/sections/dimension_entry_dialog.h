// The dimension-entry section dialogs: the user types the plates of a welded section (or the tube's
// diameter and wall) into one dialog per family. One pattern serves them all; a dialog is one row of data (a
// Dimension_entry_dialog with its field table), and the handlers below walk that row:
// - entry step (the field's Entry_step): green, the whole text selected;
// - Enter (KeyPress): swallowed, the focus moves to the field's successor in the dialog's closed Enter chain;
//   Tab follows the tab order of the control table; Enter never presses "OK", which is no default button;
// - leaving step (LostFocus): Text_to_number, the value shown in the field's format, the range test and the
//   family's own test of the section library; accepted: stored and one recalculation; refused: the field's
//   message with the exclamation icon and the program title, the model keeps its value, the field shows it
//   again and the focus goes back; text that is not wholly a number: "Input string mismatch " in English on
//   every system, the typed text and the model kept; a value that moves
//   another field's value with it (its Field_adjustment) shows that field's message as it is taken;
// - activation: the section's openness on the main window, the layout, the family code, the drawing and one
//   recalculation, which fills the fields and labels; OK and the close box unload without a step of their own.
// A dialog's row states where it departs: a text field, an open Enter chain, fields without entry step, its
// own layout, its option buttons and a step of OK's own (the tube and the general section).
//
// Every handler acts on the dialog's Form by name (Window(name)), so it runs the same on screen and on a
// recorded form. The window on screen (dimension_entry_window.h) calls them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/sections/section_dialog_frame.h"
#include "platform/entry_step.h"

// A value refused by a field's own range test: the message (nullptr: none is shown) and the field the focus
// moves to (nullptr: it goes back to the field).
struct Field_refusal {
    const char* message;
    const char* focus_to = nullptr;
};

// What an accepted value moves with it in another field's global: the top flange of the box with unequal
// flanges, typed wider than the bottom one, takes the web distance out to its overhang.
struct Field_adjustment {
    float& (*global)();   // the other global
    float value;          // its new value
    const char* message;  // shown as the value is taken
};

// One row of a dialog's field table.
struct Dimension_field {
    const char* field;    // the text box, "isth"
    const char* label;    // its caption, "h ="
    float& (*global)();   // the family global it edits (mm)
    const char* format;   // "##0" for depths, widths and distances, "##0.0" for thicknesses
    float minimum;        // accepted when the stored single value >= minimum
    const char* message;  // shown when the value is below minimum
    const char* enter_to;  // the next field of the dialog's Enter chain; nullptr: Enter is swallowed, no move
    Entry_step entry = Entry_step::green_selected;
    // A text field (the general section's identification): Enter and leaving store the text through this,
    // without reading a number, a test or a recalculation. nullptr: a number field.
    void (*store_text)(const std::string& text) = nullptr;
    // A test with bounds taken from other fields, in place of the minimum test: the refusal, or nullopt when
    // the value passes. The bounds are worked out in single precision from the stored values.
    std::optional<Field_refusal> (*range)(float value) = nullptr;
    // For a value that passes its test: what it moves in another global, or nullopt. The section library's
    // test then judges both together, and a refusal keeps both.
    std::optional<Field_adjustment> (*adjust)(float value) = nullptr;
};

// A control of a dialog beyond its fields and OK whose click runs a handler of its own (options, the
// explanation button and its picture).
struct Dimension_click {
    const char* control;
    void (*handler)(const char* dialog);
};

// Where the activation places the frames, and the size Form_Load gives the dialog.
enum class Dimension_layout {
    stacked,       // the property frame over the capacity frame under the drawing
    side_by_side,  // the two frames side by side under the drawing (the tube)
    designed,      // no layout: the designed size and places (the general section)
};

// An option button of a dialog and its click handler (which stores the choice and recalculates).
struct Dimension_option {
    const char* option;
    void (*click)();
};

// What one dimension-entry dialog has of its own.
struct Dimension_entry_dialog {
    const char* dialog;   // window name, "p21"
    const char* caption;  // window caption
    int16_t type;         // section_type of the family
    const char* drawing;  // the family drawing (picture registry)
    std::vector<Dimension_field> fields;  // in the order of the dialog's field table
    // The section library's own test that the family globals form a section it can compute (the same test
    // the computation makes before it computes); nullptr: the family takes its values as given.
    bool (*computable)();
    std::vector<Dimension_click> clicks = {};
    // What the dialog's load does besides caption and size (pictures of its own), or nullptr.
    void (*on_load)(const char* dialog) = nullptr;
    Dimension_layout layout = Dimension_layout::stacked;
    std::vector<Dimension_option> options = {};
    void (*before_unload)() = nullptr;  // OK's own step before the dialog unloads
    double designed_width = 0, designed_height = 0;  // twips, outer: the size of a designed layout
    // Form_Load's height of a stacked layout over the frames and the drawing.
    double load_height_factor = stacked_height_factor;
    // Where the dialog opens the first time it is shown: centred on the screen, else on the main window.
    bool centred_on_screen = false;
};

inline constexpr const char* no_valid_section_message = " No valid section with these dimensions ";
inline constexpr const char* input_mismatch_message = "Input string mismatch ";

// The dialogs built on the pattern, in family order.
const std::vector<Dimension_entry_dialog>& Dimension_entry_dialogs_built();
// The dialog of a window name, or nullptr.
const Dimension_entry_dialog* Find_dimension_entry_dialog(const std::string& dialog);
// The row of `field`, or nullptr.
const Dimension_field* Find_dimension_field(const Dimension_entry_dialog& dialog, const std::string& field);

// Form_Load: the caption and the outer size from the frames and the drawing.
void Dimension_entry_Form_Load(const Dimension_entry_dialog& dialog);
// Form_Activate, each time the dialog is shown: openness, layout, section_type, drawing, one recalculation.
void Dimension_entry_Form_Activate(const Dimension_entry_dialog& dialog);
// KeyPress of a field: Enter (13) is swallowed, a text field stores its text, and the focus moves along the
// Enter chain (an open chain ends without a move); any other key passes unchanged.
void Dimension_field_KeyPress(const Dimension_entry_dialog& dialog, const Dimension_field& field, int16_t& key);
// LostFocus of an edited field: the leaving step. Returns true when the value was accepted (stored and
// recalculated; a text field: stored); false when it was refused, with its message shown, the model as it
// was and, for a value out of range, the field showing the value kept.
[[nodiscard]] bool Dimension_field_LostFocus(const Dimension_entry_dialog& dialog, const Dimension_field& field);
// Command1_Click, "OK": the dialog's own step, then unloads it; every accepted value is already computed.
void Dimension_entry_Command1_Click(const Dimension_entry_dialog& dialog);

// Registers the control tables of the built dialogs (with their load handlers); the other dimension-entry
// dialogs keep the tables of the controls the displays fill.
void Register_dimension_entry_dialog_tables();
