// Named controls of a window on screen.
#include "platform/qt/qt_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_file_text_box.h"
#include "platform/qt/qt_grid.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_list.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_registered_pictures.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_modality.h"
#include "platform/twips.h"
#include "platform/unknown_names.h"

namespace {
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string s(const QString& q)
{
    return q.toStdString();
}

const char* edge_property(int edge)
{
    static const char* names[] = {"zolm_twips_left", "zolm_twips_top", "zolm_twips_width", "zolm_twips_height"};
    return names[edge];
}

double tpp()
{
    return Screen_twips_per_pixel_x();
}

// An option button or graphic option can be cleared from code, as the windows allow, even when it is the
// checked one of its group.
void set_option(QAbstractButton& option, bool on)
{
    if (on || !option.isChecked()) {
        option.setChecked(on);
        return;
    }
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}
}

// Keeps the name of every control in the table, so that find looks up only the names the window
// was built with, and keeps the window's name apart for the reports of unknown names.
Qt_form::Qt_form(Qt_window* window, const Control_table& table)
    : window_(window), window_name_(window ? s(window->objectName()) : std::string())
{
    for (const Control_entry& design : table)
        names_.insert(design.name);
}

// Hides and deletes the window only while the application still runs.
Qt_form::~Qt_form()
{
    // At program exit the application is gone and the windows with it.
    if (!window_ || !QCoreApplication::instance())
        return;
    // The window's unload runs before it is hidden. window_ is tested again after it, before the
    // window is touched.
    window_->form_unload();
    if (window_) {
        // Blocking the window's signals first keeps hiding it from reaching connected handlers.
        // deleteLater leaves the deletion to the event loop, so code still running for this window
        // can finish with it.
        window_->blockSignals(true);
        window_->hide();
        window_->deleteLater();
    }
}

bool Qt_form::is_window(const std::string& control) const
{
    return window_ && control == s(window_->objectName());
}

// Looks first for the window itself by its object name, then in the cache, then with a recursive
// findChild. That search runs only for names in the table. A name outside the table, or one that
// is not found, is reported on every call and is never cached. For example, a name the table lacks
// gives nullptr and one report each time it is asked for.
QObject* Qt_form::find(const std::string& control) const
{
    if (!window_)
        return nullptr;
    if (is_window(control))
        return window_;
    auto it = cache_.find(control);
    // A cached entry that reads as null is looked up again rather than returned.
    if (it != cache_.end() && it->second)
        return it->second;
    QObject* found = names_.count(control) ? window_->findChild<QObject*>(q(control)) : nullptr;
    if (found)
        cache_[control] = found;
    else
        Report_unknown_control(window_name_, control);
    return found;
}

QWidget* Qt_form::widget(const std::string& control) const
{
    return qobject_cast<QWidget*>(find(control));
}

// Sets the text by the kind of control. A kind not listed here is left unchanged.
void Qt_form::set_text(const std::string& control, const std::string& text)
{
    QObject* o = find(control);
    if (auto* label = qobject_cast<QLabel*>(o)) {
        label->setText(q(text));
        Refit_widget(*label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        // Goes through Set_box_text, so a kept box takes the program's text with its control
        // characters and without a message.
        Set_box_text(*edit, q(text));
        if (Input_field* field = Input_field::of(*edit))
            field->mark_written();
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        Set_button_caption(*button, q(text));
    } else if (auto* frame = qobject_cast<QGroupBox*>(o)) {
        frame->setTitle(q(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
        if (combo->isEditable())
            combo->setEditText(q(text));
        else
            combo->setCurrentIndex(combo->findText(q(text)));
    } else if (auto* action = qobject_cast<QAction*>(o)) {
        // A menu item captioned "-" is a separator, a line without text.
        const bool separator = text == "-";
        action->setSeparator(separator);
        action->setText(separator ? QString() : q(text));
    } else if (auto* menu = qobject_cast<QMenu*>(o)) {
        menu->setTitle(q(text));
    }
}

// Reads back what set_text writes, so a separator reads as "-". A list gives its current item's
// text, or "" when none is current. A control of any other kind, or one not found, gives "".
std::string Qt_form::text(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* label = qobject_cast<QLabel*>(o))
        return s(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return s(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return s(Button_caption(*button));
    if (auto* frame = qobject_cast<QGroupBox*>(o))
        return s(frame->title());
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return s(combo->currentText());
    if (auto* list = qobject_cast<QListWidget*>(o))
        return list->currentItem() ? s(list->currentItem()->text()) : std::string();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isSeparator() ? std::string("-") : s(action->text());
    if (auto* menu = qobject_cast<QMenu*>(o))
        return s(menu->title());
    return {};
}

// A menu is shown or hidden through its menuAction, the entry that carries its title in the menu
// bar.
void Qt_form::set_visible(const std::string& control, bool visible)
{
    QObject* o = find(control);
    if (auto* action = qobject_cast<QAction*>(o))
        action->setVisible(visible);
    else if (auto* menu = qobject_cast<QMenu*>(o))
        menu->menuAction()->setVisible(visible);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(visible);
}

bool Qt_form::visible(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isVisible();
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction()->isVisible();
    // The window tells whether it is on the screen. A control tells only its own flag, so it reads
    // as visible while its window is still hidden.
    if (auto* w = qobject_cast<QWidget*>(o))
        return is_window(control) ? w->isVisible() : !w->isHidden();
    return false;
}

void Qt_form::set_enabled(const std::string& control, bool enabled)
{
    QObject* o = find(control);
    if (auto* action = qobject_cast<QAction*>(o))
        action->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(enabled);
}

// WA_ForceDisabled is set only by the control's own setEnabled(false). A control inside a disabled
// frame therefore still reads as enabled.
bool Qt_form::enabled(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(o))
        return !w->testAttribute(Qt::WA_ForceDisabled);
    return false;
}

void Qt_form::set_fore_color(const std::string& control, Bgr_color color)
{
    if (QWidget* w = widget(control))
        Apply_fore_color(*w, color);
}

// A control that is not found reads as black here and as white in back_color.
Bgr_color Qt_form::fore_color(const std::string& control) const
{
    const QWidget* w = widget(control);
    return w ? Fore_color_of(*w) : color_black;
}

// A picture box also records the colour as its own background, and then takes the palette colour
// as every widget does.
void Qt_form::set_back_color(const std::string& control, Bgr_color color)
{
    QWidget* w = widget(control);
    if (auto* picture = qobject_cast<Qt_picture*>(w))
        picture->set_background(color);
    if (w)
        Apply_back_color(*w, color);
}

Bgr_color Qt_form::back_color(const std::string& control) const
{
    const QWidget* w = widget(control);
    return w ? Back_color_of(*w) : color_white;
}

// For a check box, 0 clears it and 2 greys it (tristate, which then stays on). Any other value
// sets it: 5 gives Checked. An option is set by any non-zero value. A command button is clicked by
// any non-zero value, which runs its handler, while 0 does nothing.
void Qt_form::set_value(const std::string& control, int value)
{
    QObject* o = find(control);
    if (auto* check = qobject_cast<QCheckBox*>(o)) {
        check->setTristate(value == 2 || check->isTristate());
        check->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        if (button->isCheckable())
            set_option(*button, value != 0);
        else if (value != 0)
            button->click();
    }
}

// A check box gives 0, 1 or 2. A set option gives -1 and a cleared one 0. Every other control
// gives 0.
int Qt_form::value(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* check = qobject_cast<QCheckBox*>(o))
        return check->checkState() == Qt::Unchecked ? 0 : check->checkState() == Qt::Checked ? 1 : 2;
    if (auto* option = qobject_cast<QAbstractButton*>(o); option && option->isCheckable())
        return option->isChecked() ? -1 : 0;
    return 0;
}

// The list routines act on combo boxes and list widgets alone. For other controls the setters do
// nothing and the getters give 0, "" or -1.
void Qt_form::list_clear(const std::string& control)
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(o))
        list->clear();
}

void Qt_form::list_add(const std::string& control, const std::string& item)
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        combo->addItem(q(item));
    else if (auto* list = qobject_cast<QListWidget*>(o))
        list->addItem(q(item));
}

int Qt_form::list_count(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(o))
        return list->count();
    return 0;
}

// An index outside 0 .. count-1 gives "" rather than reaching the list.
std::string Qt_form::list_item(const std::string& control, int index) const
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return index >= 0 && index < combo->count() ? s(combo->itemText(index)) : std::string();
    if (auto* list = qobject_cast<QListWidget*>(o))
        return index >= 0 && index < list->count() ? s(list->item(index)->text()) : std::string();
    return {};
}

// A list widget is chosen through Qt_list::choose_row, so a plain QListWidget is left unchanged. A
// combo box given -1 is left with no item chosen.
void Qt_form::set_list_index(const std::string& control, int index)
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        combo->setCurrentIndex(index);
    else if (auto* list = qobject_cast<Qt_list*>(o))
        list->choose_row(index);
}

int Qt_form::list_index(const std::string& control) const
{
    QObject* o = find(control);
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(o))
        return list->currentRow();
    return -1;
}

void Qt_form::set_focus(const std::string& control)
{
    if (QWidget* w = widget(control))
        w->setFocus(Qt::OtherFocusReason);
}

// The object name of the window's focus widget, or "" when the window has none.
std::string Qt_form::focused_control() const
{
    if (!window_)
        return {};
    const QWidget* w = window_->focusWidget();
    return w ? s(w->objectName()) : std::string();
}

// The index is kept as a property. Every call then chains the focus of the whole window again.
// window_ is set whenever widget() finds a control.
void Qt_form::set_tab_index(const std::string& control, int index)
{
    QWidget* w = widget(control);
    if (!w)
        return;
    w->setProperty("zolm_tab_index", index);
    // A control that took no focus at all (a picture box) joins the chain: it takes the focus by a click or
    // from the program, though no Tab stops there, and Tab goes on from it in its order.
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::ClickFocus);
    Chain_tab_order(*window_);
}

int Qt_form::tab_index(const std::string& control) const
{
    const QWidget* w = widget(control);
    if (!w)
        return -1;
    const QVariant v = w->property("zolm_tab_index");
    return v.isValid() ? v.toInt() : -1;
}

// Turning the stop off marks the control and keeps its focus policy only while that policy
// includes Tab. A second call to turn it off therefore finds ClickFocus and leaves the policy kept
// by the first call in place.
void Qt_form::set_tab_stop(const std::string& control, bool stop)
{
    QWidget* w = widget(control);
    if (!w)
        return;
    if (stop) {
        // Back to the stop the kind of control has (an option: its group's one stop).
        w->setProperty("zolm_no_tab_stop", QVariant());
        const QVariant kept = w->property("zolm_focus_policy");
        if (kept.isValid()) {
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
            w->setProperty("zolm_focus_policy", QVariant());
        }
        // An option button rejoins its group, which then chooses its one Tab stop again with this
        // option no longer marked.
        if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable() && option->autoExclusive())
            Keep_one_stop_per_option_group(*option);
        return;
    }
    w->setProperty("zolm_no_tab_stop", true);
    if (w->focusPolicy() & Qt::TabFocus) {
        w->setProperty("zolm_focus_policy", static_cast<int>(w->focusPolicy()));
        w->setFocusPolicy(Qt::ClickFocus);
    }
}

// Read from the focus policy the control has now, not from what set_tab_stop was given.
bool Qt_form::tab_stop(const std::string& control) const
{
    const QWidget* w = widget(control);
    return w && (w->focusPolicy() & Qt::TabFocus) != 0;
}

// The value is kept in twips as a property, so that edge reads back exactly what was given rather
// than the pixels it rounds to.
void Qt_form::set_edge(const std::string& control, Edge which, double value)
{
    QWidget* w = widget(control);
    if (!w)
        return;
    // Inside a picture box with a user scale the value is in that scale.
    double twips = value;
    if (auto* picture = qobject_cast<Qt_picture*>(w->parentWidget()); picture && picture->has_user_scale()) {
        switch (which) {
        case Edge::left: twips = picture->user_to_twips_x(value); break;
        case Edge::top: twips = picture->user_to_twips_y(value); break;
        case Edge::width: twips = picture->user_to_twips_width(value); break;
        case Edge::height: twips = picture->user_to_twips_height(value); break;
        }
    }
    w->setProperty(edge_property(static_cast<int>(which)), twips);
    // For the window itself, left and top move the window at once, and the window is marked as
    // placed. Width and height go through apply_outer_size, which sets the outer size.
    if (is_window(control)) {
        // A window placed by its layout opens where it was put, not centred on the screen.
        if (which == Edge::left || which == Edge::top)
            w->setProperty("zolm_placed", true);
        const int px = Twips_to_pixels(twips, tpp());
        if (which == Edge::left)
            w->move(px, w->y());
        else if (which == Edge::top)
            w->move(w->x(), px);
        else
            apply_outer_size();
        return;
    }
    // A control is placed again from all four kept edges: Place_widget_twips applies them in whole
    // pixels and keeps a text box or button tall enough for its text.
    Refit_widget(*w);
}

// Edges the layout never set keep the window's current size.
void Qt_form::apply_outer_size()
{
    // The outer size, frame and title bar included: the frame is known only once the window is on the
    // screen, so showing the window applies the size again. The user cannot resize the window.
    const QVariant width = window_->property(edge_property(static_cast<int>(Edge::width)));
    const QVariant height = window_->property(edge_property(static_cast<int>(Edge::height)));
    // Before the window is shown, the frame is read from the geometry the window has then. For
    // example, a stored width of 400 pixels with 8 pixels of frame gives a client width of 392.
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    QSize size = window_->size();
    if (width.isValid())
        size.setWidth(Twips_to_pixels(width.toDouble(), tpp()) - frame.width());
    if (height.isValid())
        size.setHeight(Twips_to_pixels(height.toDouble(), tpp()) - frame.height());
    // The client is never made lower than minimum_client_height. setFixedSize also keeps the user
    // from resizing the window.
    size.setHeight(std::max(size.height(), window_->minimum_client_height()));
    window_->setFixedSize(size);
}

// Gives the kept twips when the edge was set. Otherwise it gives the current geometry converted
// from pixels, for the window its outer frame, as set_edge takes it. A control that is not found
// gives 0.
double Qt_form::edge(const std::string& control, Edge which) const
{
    const QWidget* w = widget(control);
    if (!w)
        return 0;
    const QVariant kept = w->property(edge_property(static_cast<int>(which)));
    double twips = 0;
    if (kept.isValid()) {
        twips = kept.toDouble();
    } else {
        const QRect g = is_window(control) ? w->frameGeometry() : w->geometry();
        const int px = which == Edge::left ? g.x() : which == Edge::top ? g.y() : which == Edge::width ? g.width() : g.height();
        twips = Pixels_to_twips(px, tpp());
    }
    // Inside a picture box with a user scale, the twips are given back in that scale, as set_edge
    // takes them.
    if (auto* picture = qobject_cast<const Qt_picture*>(w->parentWidget()); picture && picture->has_user_scale()) {
        switch (which) {
        case Edge::left: return picture->twips_to_user_x(twips);
        case Edge::top: return picture->twips_to_user_y(twips);
        case Edge::width: return picture->twips_to_user_width(twips);
        case Edge::height: return picture->twips_to_user_height(twips);
        }
    }
    return twips;
}

void Qt_form::set_left(const std::string& c, double v)
{
    set_edge(c, Edge::left, v);
}
void Qt_form::set_top(const std::string& c, double v)
{
    set_edge(c, Edge::top, v);
}
void Qt_form::set_width(const std::string& c, double v)
{
    set_edge(c, Edge::width, v);
}
void Qt_form::set_height(const std::string& c, double v)
{
    set_edge(c, Edge::height, v);
}
double Qt_form::left(const std::string& c) const
{
    return edge(c, Edge::left);
}
double Qt_form::top(const std::string& c) const
{
    return edge(c, Edge::top);
}
double Qt_form::width(const std::string& c) const
{
    return edge(c, Edge::width);
}
double Qt_form::height(const std::string& c) const
{
    return edge(c, Edge::height);
}

// A control that is not a picture box gives a discarded member, so callers may draw without
// checking the name first.
Picture& Qt_form::picture(const std::string& control)
{
    if (auto* picture = qobject_cast<Qt_picture*>(widget(control)))
        return *picture;
    return discarded_picture_;
}

Grid& Qt_form::grid(const std::string& control)
{
    if (auto* grid = qobject_cast<Qt_grid*>(widget(control)))
        return *grid;
    return discarded_grid_;
}

void Qt_form::set_icon(const std::string& control, const std::string& icon_name)
{
    if (QWidget* w = widget(control))
        Show_registered_picture(*w, icon_name);
}

std::string Qt_form::icon(const std::string& control) const
{
    const QWidget* w = widget(control);
    return w ? Registered_picture_shown(*w) : std::string();
}

void Qt_form::set_caption(const std::string& caption)
{
    if (window_)
        window_->setWindowTitle(q(caption));
}

std::string Qt_form::caption() const
{
    return window_ ? s(window_->windowTitle()) : std::string();
}

// The first time a window is shown unplaced, its frame is centred on the screen's available area,
// which leaves out panels and taskbars. A window whose left or top was set keeps its place.
void Qt_form::show(Show_kind kind)
{
    if (!window_)
        return;
    if (!window_->isVisible() && !window_->property("zolm_placed").isValid()) {
        // A window opens centred on the screen the first time.
        window_->setProperty("zolm_placed", true);
        if (const QScreen* screen = window_->screen()) {
            QRect frame = window_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window_->move(frame.topLeft());
        }
    }
    Show_on_screen(*window_, kind);
    // The size is applied after showing, once the frame is known.
    apply_outer_size();
    // For the modal kinds, show returns only after the window is hidden again.
    if (kind != Show_kind::modeless)
        Wait_until_hidden(*window_);
}

void Qt_form::show_window()
{
    show(Show_kind::modeless);
}

void Qt_form::show_window_modal()
{
    show(Show_kind::modal);
}

void Qt_form::show_window_modal_to_main()
{
    show(Show_kind::modal_to_main);
}

void Qt_form::block_handlers()
{
    if (window_)
        window_->block_handlers();
}

void Qt_form::unblock_handlers()
{
    if (window_)
        window_->unblock_handlers();
}

void Qt_form::hide_window()
{
    if (window_)
        window_->hide();
}

bool Qt_form::window_visible() const
{
    return window_ && window_->isVisible();
}
