// A window's controls as data: name, kind, container, design caption, design place in twips, tab order and
// the details the screen needs. The recorded form and the window on screen are both built from a window's
// table, and a name outside it is reported (see unknown_names.h), so a mistyped name, or a control that no
// one has built yet, is found at once.
#pragma once
#include <string>
#include <vector>

// A menu holds menu items and menus; a menu or an item without a container stands on the menu bar. A
// graphic option is an option button drawn as a button with a picture (its registered picture, see
// picture_registry.h), pressed in while it is set; the graphic options in one container form a group in which
// at most one is set, and the program may clear them all. A grid is a table of cells (grid.h).
enum class Control_kind {
    frame,
    picture,
    label,
    text,
    button,
    graphic_button,
    check,
    option,
    graphic_option,
    combo,
    list,
    grid,
    menu,
    menu_item
};

// Design details beyond kind and place.
enum Control_flags : unsigned {
    no_flags = 0,
    bordered = 1u << 0,     // label with a single border
    centred = 1u << 1,      // label text centred
    bold = 1u << 2,
    blue_caption = 1u << 3, // frame caption in blue
    hidden = 1u << 4,
    light_yellow = 1u << 5, // background color_light_yellow
    drawing = 1u << 6,      // picture box drawn on (white); other picture boxes only hold controls
    large_caption = 1u << 7, // frame caption in MS Sans Serif 9.75 (the controls it holds keep theirs)
    wraps = 1u << 8,         // label (bordered or not), check box or option button whose caption wraps within
                             // its width, never widened
    right_aligned = 1u << 9, // label or text box text against its right edge (a column of values)
    elides = 1u << 10,       // label that keeps its width: a text too wide is shown shortened ("…"), in
                             // full as its tooltip
};

struct Control_entry {
    std::string name;
    Control_kind kind;
    std::string container;  // empty: the window's client area (a menu or menu item: the menu bar)
    std::string caption;    // a menu item captioned "-" is a separator
    double left, top, width, height;  // twips; 0 where the window's layout sets the place
    unsigned flags = no_flags;
    std::string tooltip = {};
    int tab_index = -1;  // -1: none given
    // A text box: the most characters it takes, typed or written (0: no limit). Only a box whose text a file
    // keeps in a fixed length of Windows-1252 characters has one; it takes no more and only the characters
    // the code page has, so that what it shows is what is saved. Every other text box holds a number.
    int max_length = 0;
};

using Control_table = std::vector<Control_entry>;

// The row of the control named `name`, or nullptr.
const Control_entry* Find_control(const Control_table& table, const std::string& name);

// The tables by window name. A registered table must live as long as the program (a static).
void Register_control_table(const std::string& window_name, const Control_table& table);
// nullptr for a window that has no table.
const Control_table* Control_table_of(const std::string& window_name);
