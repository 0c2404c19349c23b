// A window seen by the core: named controls and control arrays with their properties. The core reaches
// every window only through this interface; the Qt windows bind it to widgets by objectName, the tests use
// Recorded_form. A control array element is named "name_index" (Control_name("Lbl_ok", 2) == "Lbl_ok_2").
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/control_table.h"
#include "platform/grid.h"
#include "platform/recorded_grid.h"
#include "platform/recorded_picture.h"

std::string Control_name(const std::string& name, int index);

class Form {
public:
    virtual ~Form() = default;

    // Caption of a label, button, frame or check box; text of a text box; the text of a combo box.
    virtual void set_text(const std::string& control, const std::string& text) = 0;
    virtual std::string text(const std::string& control) const = 0;
    virtual void set_visible(const std::string& control, bool visible) = 0;
    virtual bool visible(const std::string& control) const = 0;
    virtual void set_enabled(const std::string& control, bool enabled) = 0;
    virtual bool enabled(const std::string& control) const = 0;
    virtual void set_fore_color(const std::string& control, Bgr_color color) = 0;
    virtual Bgr_color fore_color(const std::string& control) const = 0;
    virtual void set_back_color(const std::string& control, Bgr_color color) = 0;
    virtual Bgr_color back_color(const std::string& control) const = 0;
    // Check box 0/1 (2 grey), option button and graphic option -1 (set) / 0. A command button set to any
    // value but 0 is pressed: its click handler runs, and it reads 0 again.
    virtual void set_value(const std::string& control, int value) = 0;
    virtual int value(const std::string& control) const = 0;

    virtual void list_clear(const std::string& control) = 0;
    virtual void list_add(const std::string& control, const std::string& item) = 0;
    virtual int list_count(const std::string& control) const = 0;
    virtual std::string list_item(const std::string& control, int index) const = 0;
    virtual void set_list_index(const std::string& control, int index) = 0;  // -1: nothing chosen
    virtual int list_index(const std::string& control) const = 0;

    virtual void set_focus(const std::string& control) = 0;
    virtual std::string focused_control() const = 0;
    // Tab order: controls given an index are visited in index order; a control that is no tab stop is never
    // reached by the Tab key (a click still gives it the focus).
    virtual void set_tab_index(const std::string& control, int index) = 0;
    virtual int tab_index(const std::string& control) const = 0;  // -1: none given
    virtual void set_tab_stop(const std::string& control, bool stop) = 0;
    virtual bool tab_stop(const std::string& control) const = 0;

    // Geometry in twips (15 per pixel at 96 dpi).
    virtual void set_left(const std::string& control, double twips) = 0;
    virtual void set_top(const std::string& control, double twips) = 0;
    virtual void set_width(const std::string& control, double twips) = 0;
    virtual void set_height(const std::string& control, double twips) = 0;
    virtual double left(const std::string& control) const = 0;
    virtual double top(const std::string& control) const = 0;
    virtual double width(const std::string& control) const = 0;
    virtual double height(const std::string& control) const = 0;

    virtual Picture& picture(const std::string& control) = 0;
    // The registered picture (picture_registry.h) a picture box or graphical button shows, by name
    // ("pic_hea"); a name that nothing registered shows none and still reads back.
    virtual void set_icon(const std::string& control, const std::string& icon_name) = 0;
    virtual std::string icon(const std::string& control) const = 0;
    // The table of a grid control.
    virtual Grid& grid(const std::string& control) = 0;

    // The window itself.
    virtual void set_caption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    // Shows the window without waiting. While a window shown by show_window_modal is open, the window shown
    // takes the input at once, above it, and gives it back when hidden (a window that needs the user's
    // answer is never left behind a modal one). A window shown again while its own modal show still waits
    // stays modal as that show made it.
    virtual void show_window() = 0;
    // Shows the window modally: no other window takes input until it is hidden (but one shown by
    // show_window meanwhile). Returns when the window is hidden at the end of a command, or unloaded: a hide
    // and a show inside one handler do not end it.
    virtual void show_window_modal() = 0;
    // Shows the window modal to the main window only: the main window takes no input until it is hidden,
    // every other window does. Returns as show_window_modal does.
    virtual void show_window_modal_to_main() = 0;
    virtual void hide_window() = 0;
    virtual bool window_visible() const = 0;

    // Handler blocks, nested (see Handler_block): while one is open, controls of the window set from code run
    // none of their click handlers; the controls change as usual.
    virtual void block_handlers() = 0;
    virtual void unblock_handlers() = 0;
};

// How a window was shown.
enum class Show_kind { modeless, modal, modal_to_main };

// A scope in which the program sets controls of a window without running their click handlers, where it
// fills controls for their own sake (reading a project, filling a list) rather than as a user's choice:
//     { Handler_block block(Main_form()); Main_form().set_value("Check_vipping", 1); }
class Handler_block {
public:
    explicit Handler_block(Form& form) : form_(form) { form_.block_handlers(); }
    ~Handler_block() { form_.unblock_handlers(); }
    Handler_block(const Handler_block&) = delete;
    Handler_block& operator=(const Handler_block&) = delete;

private:
    Form& form_;
};

// The recorded form of a window: every property reads back what was last written. Made from the window's
// control table it holds the table's controls and the window's own name (its size), starting from their
// design captions, places, tab order and visibility; a name outside the table is reported
// (Report_unknown_control), reads as a blank control and keeps nothing written to it. Made without a table,
// as a test's stand-in for a window, it keeps every name written to it. Defaults: empty text, visible,
// enabled, black on white, value 0, list index -1, geometry 0. A recorded window cannot wait for the user:
// each show returns at once and is recorded by kind.
class Recorded_form : public Form {
public:
    Recorded_form() = default;
    Recorded_form(std::string window_name, const Control_table& table);

    struct Control {
        Control_kind kind = Control_kind::check;  // a table-less form takes every value as a check box's
        std::string text;
        bool visible = true;
        bool enabled = true;
        Bgr_color fore = color_black;
        Bgr_color back = color_white;
        int value = 0;
        std::vector<std::string> items;
        int list_index = -1;
        int tab_index = -1;
        int max_length = 0;  // a text box's; see Control_entry
        bool tab_stop = true;
        std::string icon;
        double left = 0, top = 0, width = 0, height = 0;
        std::unique_ptr<Recorded_picture> picture;
        std::unique_ptr<Recorded_grid> grid;
        bool written = false;  // some property was written since the form was made
        int clicks = 0;        // see clicks()
    };

    // A text box with a most length keeps that many characters of the text, as the box on screen does.
    void set_text(const std::string& c, const std::string& t) override;
    std::string text(const std::string& c) const override { return get(c).text; }
    void set_visible(const std::string& c, bool v) override { at(c).visible = v; }
    bool visible(const std::string& c) const override { return get(c).visible; }
    void set_enabled(const std::string& c, bool v) override { at(c).enabled = v; }
    bool enabled(const std::string& c) const override { return get(c).enabled; }
    void set_fore_color(const std::string& c, Bgr_color v) override { at(c).fore = v; }
    Bgr_color fore_color(const std::string& c) const override { return get(c).fore; }
    void set_back_color(const std::string& c, Bgr_color v) override { at(c).back = v; }
    Bgr_color back_color(const std::string& c) const override { return get(c).back; }
    void set_value(const std::string& c, int v) override;
    int value(const std::string& c) const override { return get(c).value; }

    void list_clear(const std::string& c) override;
    void list_add(const std::string& c, const std::string& item) override { at(c).items.push_back(item); }
    int list_count(const std::string& c) const override { return static_cast<int>(get(c).items.size()); }
    std::string list_item(const std::string& c, int index) const override;
    void set_list_index(const std::string& c, int index) override;
    int list_index(const std::string& c) const override { return get(c).list_index; }

    void set_focus(const std::string& c) override;
    std::string focused_control() const override { return focused_; }
    void set_tab_index(const std::string& c, int index) override { at(c).tab_index = index; }
    int tab_index(const std::string& c) const override { return get(c).tab_index; }
    void set_tab_stop(const std::string& c, bool stop) override { at(c).tab_stop = stop; }
    bool tab_stop(const std::string& c) const override { return get(c).tab_stop; }

    void set_left(const std::string& c, double v) override { at(c).left = v; }
    void set_top(const std::string& c, double v) override { at(c).top = v; }
    void set_width(const std::string& c, double v) override;
    void set_height(const std::string& c, double v) override;
    double left(const std::string& c) const override { return get(c).left; }
    double top(const std::string& c) const override { return get(c).top; }
    double width(const std::string& c) const override { return get(c).width; }
    double height(const std::string& c) const override { return get(c).height; }

    // A picture box's surface has the control's size (in pixels of the screen's twips factor).
    Picture& picture(const std::string& c) override;
    Recorded_picture& recorded_picture(const std::string& c) { return dynamic_cast<Recorded_picture&>(picture(c)); }
    void set_icon(const std::string& c, const std::string& icon_name) override { at(c).icon = icon_name; }
    std::string icon(const std::string& c) const override { return get(c).icon; }
    Grid& grid(const std::string& c) override;
    Recorded_grid& recorded_grid(const std::string& c) { return dynamic_cast<Recorded_grid&>(grid(c)); }

    void set_caption(const std::string& t) override { caption_ = t; }
    std::string caption() const override { return caption_; }
    void show_window() override { show(Show_kind::modeless); }
    void show_window_modal() override
    {
        show(Show_kind::modal);
        ++modal_shows;
    }
    void show_window_modal_to_main() override { show(Show_kind::modal_to_main); }
    void hide_window() override { shown_ = false; }
    bool window_visible() const override { return shown_; }

    void block_handlers() override { ++handler_blocks_; }
    void unblock_handlers() override { --handler_blocks_; }
    bool handlers_blocked() const { return handler_blocks_ > 0; }

    // Whether the program wrote any property of the control since the form was made; false for a name the
    // window does not have.
    bool written(const std::string& c) const;
    // How many times a change made through the form would have run the control's click handler on screen:
    // a check box's value changed, an option button set, a list's or combo box's index changed to an item,
    // a command button pressed; not while a handler block is open, and not when the value written is the one
    // the control has.
    int clicks(const std::string& c) const { return get(c).clicks; }
    int modal_shows = 0;             // calls of show_window_modal
    std::vector<Show_kind> shows;  // every show, in order

private:
    // The control a property is written to or read from; a name outside the table is reported.
    Control& at(const std::string& c);
    const Control& get(const std::string& c) const;
    void show(Show_kind kind);
    // A change that runs the control's click handler on screen, unless handlers are blocked.
    void count_click(Control& control);

    std::string window_name_;
    bool from_table_ = false;
    std::map<std::string, Control> controls_;
    Control discarded_;  // what a write to an unknown name goes to
    std::string focused_;
    std::string caption_;
    bool shown_ = false;
    int handler_blocks_ = 0;
};
