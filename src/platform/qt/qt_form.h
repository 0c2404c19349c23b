// A window on screen seen through Form: each control is the widget, menu or menu item whose objectName is
// the control's name (control arrays "name_index"); the window's own name stands for the window, whose
// width and height are its outer size. Geometry is in twips, kept exactly as written and applied in whole
// pixels; inside a picture box with a user scale it is in that scale. A name outside the window's control
// table, or one of its table that the window on screen lacks, is reported (Report_unknown_control): it reads
// as a blank control and nothing written to it is kept.
#pragma once
#include <QPointer>
#include <map>
#include <set>

#include "platform/control_table.h"
#include "platform/form.h"

class QObject;
class QWidget;
class Qt_window;

class Qt_form : public Form {
public:
    // Takes ownership of the window, built from `table`: unloading the form runs the window's unload handler
    // and deletes it.
    Qt_form(Qt_window* window, const Control_table& table);
    ~Qt_form() override;
    Qt_form(const Qt_form&) = delete;
    Qt_form& operator=(const Qt_form&) = delete;

    void set_text(const std::string& control, const std::string& text) override;
    std::string text(const std::string& control) const override;
    void set_visible(const std::string& control, bool visible) override;
    bool visible(const std::string& control) const override;
    void set_enabled(const std::string& control, bool enabled) override;
    bool enabled(const std::string& control) const override;
    void set_fore_color(const std::string& control, Bgr_color color) override;
    Bgr_color fore_color(const std::string& control) const override;
    void set_back_color(const std::string& control, Bgr_color color) override;
    Bgr_color back_color(const std::string& control) const override;
    void set_value(const std::string& control, int value) override;
    int value(const std::string& control) const override;

    void list_clear(const std::string& control) override;
    void list_add(const std::string& control, const std::string& item) override;
    int list_count(const std::string& control) const override;
    std::string list_item(const std::string& control, int index) const override;
    void set_list_index(const std::string& control, int index) override;
    int list_index(const std::string& control) const override;

    void set_focus(const std::string& control) override;
    std::string focused_control() const override;
    void set_tab_index(const std::string& control, int index) override;
    int tab_index(const std::string& control) const override;
    void set_tab_stop(const std::string& control, bool stop) override;
    bool tab_stop(const std::string& control) const override;

    void set_left(const std::string& control, double twips) override;
    void set_top(const std::string& control, double twips) override;
    void set_width(const std::string& control, double twips) override;
    void set_height(const std::string& control, double twips) override;
    double left(const std::string& control) const override;
    double top(const std::string& control) const override;
    double width(const std::string& control) const override;
    double height(const std::string& control) const override;

    Picture& picture(const std::string& control) override;
    // Shows the registered picture of that name on a picture box or graphical button (none for a name that
    // nothing registered) and keeps the name.
    void set_icon(const std::string& control, const std::string& icon_name) override;
    std::string icon(const std::string& control) const override;
    Grid& grid(const std::string& control) override;

    void set_caption(const std::string& caption) override;
    std::string caption() const override;
    void show_window() override;
    void show_window_modal() override;
    void show_window_modal_to_main() override;
    void hide_window() override;
    bool window_visible() const override;

    void block_handlers() override;
    void unblock_handlers() override;

    Qt_window* window() const { return window_; }
    // The widget of a control, or nullptr.
    QWidget* widget(const std::string& control) const;

private:
    QObject* find(const std::string& control) const;
    bool is_window(const std::string& control) const;
    enum class Edge { left, top, width, height };
    void set_edge(const std::string& control, Edge edge, double value);
    double edge(const std::string& control, Edge edge) const;
    void apply_outer_size();
    void show(Show_kind kind);

    QPointer<Qt_window> window_;
    std::string window_name_;
    std::set<std::string> names_;  // the controls of the window's table
    mutable std::map<std::string, QPointer<QObject>> cache_;
    Recorded_picture discarded_picture_;  // what drawing on an unknown name goes to
    Recorded_grid discarded_grid_;        // what writing to an unknown grid goes to
};
