// A window seen by the core: named controls and control arrays with their properties. The core reaches
// every window only through this interface; the Qt windows bind it to widgets by objectName, the tests use
// Recorded_form. A control array element is named "name_index" (Control_name("Lbl_ok", 2) == "Lbl_ok_2").
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/picture.h"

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
    // Check box 0/1 (2 grey), option button -1 (set) / 0.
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
    // The named icon a picture box or graphical button shows ("pic_hea"); our own code draws each icon.
    virtual void set_icon(const std::string& control, const std::string& icon_name) = 0;
    virtual std::string icon(const std::string& control) const = 0;

    // The window itself.
    virtual void set_caption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    virtual void show_window() = 0;
    // Shows the window modally: returns when the user has closed or hidden it.
    virtual void show_window_modal() = 0;
    virtual void hide_window() = 0;
    virtual bool window_visible() const = 0;
};

// A plain property bag: every property reads back what was last written (defaults: empty text, visible,
// enabled, black on white, value 0, list index -1, geometry 0).
class Recorded_form : public Form {
public:
    struct Control {
        std::string text;
        bool visible = true;
        bool enabled = true;
        Bgr_color fore = color_black;
        Bgr_color back = color_white;
        int value = 0;
        std::vector<std::string> items;
        int list_index = -1;
        std::string icon;
        double left = 0, top = 0, width = 0, height = 0;
        std::unique_ptr<Recorded_picture> picture;
    };

    void set_text(const std::string& c, const std::string& t) override { at(c).text = t; }
    std::string text(const std::string& c) const override { return get(c).text; }
    void set_visible(const std::string& c, bool v) override { at(c).visible = v; }
    bool visible(const std::string& c) const override { return get(c).visible; }
    void set_enabled(const std::string& c, bool v) override { at(c).enabled = v; }
    bool enabled(const std::string& c) const override { return get(c).enabled; }
    void set_fore_color(const std::string& c, Bgr_color v) override { at(c).fore = v; }
    Bgr_color fore_color(const std::string& c) const override { return get(c).fore; }
    void set_back_color(const std::string& c, Bgr_color v) override { at(c).back = v; }
    Bgr_color back_color(const std::string& c) const override { return get(c).back; }
    void set_value(const std::string& c, int v) override { at(c).value = v; }
    int value(const std::string& c) const override { return get(c).value; }

    void list_clear(const std::string& c) override;
    void list_add(const std::string& c, const std::string& item) override { at(c).items.push_back(item); }
    int list_count(const std::string& c) const override { return static_cast<int>(get(c).items.size()); }
    std::string list_item(const std::string& c, int index) const override;
    void set_list_index(const std::string& c, int index) override;
    int list_index(const std::string& c) const override { return get(c).list_index; }

    void set_focus(const std::string& c) override { focused_ = c; }
    std::string focused_control() const override { return focused_; }

    void set_left(const std::string& c, double v) override { at(c).left = v; }
    void set_top(const std::string& c, double v) override { at(c).top = v; }
    void set_width(const std::string& c, double v) override { at(c).width = v; }
    void set_height(const std::string& c, double v) override { at(c).height = v; }
    double left(const std::string& c) const override { return get(c).left; }
    double top(const std::string& c) const override { return get(c).top; }
    double width(const std::string& c) const override { return get(c).width; }
    double height(const std::string& c) const override { return get(c).height; }

    Picture& picture(const std::string& c) override;
    Recorded_picture& recorded_picture(const std::string& c) { return static_cast<Recorded_picture&>(picture(c)); }
    void set_icon(const std::string& c, const std::string& icon_name) override { at(c).icon = icon_name; }
    std::string icon(const std::string& c) const override { return get(c).icon; }

    void set_caption(const std::string& t) override { caption_ = t; }
    std::string caption() const override { return caption_; }
    void show_window() override { shown_ = true; }
    // A recorded window cannot wait for the user: it counts as shown, and modal_shows counts the calls.
    void show_window_modal() override
    {
        shown_ = true;
        ++modal_shows;
    }
    void hide_window() override { shown_ = false; }
    bool window_visible() const override { return shown_; }

    bool has_control(const std::string& c) const { return controls_.count(c) != 0; }
    int modal_shows = 0;

private:
    Control& at(const std::string& c) { return controls_[c]; }
    const Control& get(const std::string& c) const;

    std::map<std::string, Control> controls_;
    std::string focused_;
    std::string caption_;
    bool shown_ = false;
};
