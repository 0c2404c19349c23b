// Controls and menus from a table.
#include "platform/qt/qt_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/invariant.h"
#include "platform/picture_registry.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_command_button.h"
#include "platform/qt/qt_elided_label.h"
#include "platform/qt/qt_file_text_box.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_grid.h"
#include "platform/qt/qt_list.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_registered_pictures.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_wrapping_check.h"
#include "platform/twips.h"

namespace {
QWidget* make(const Control_entry& design, QWidget* parent)
{
    const QString caption = QString::fromStdString(design.caption);
    switch (design.kind) {
    case Control_kind::frame: return new QGroupBox(caption, parent);
    case Control_kind::picture: {
        auto* picture = new Qt_picture(parent);
        if (design.flags & drawing)
            picture->set_background(color_white);
        return picture;
    }
    case Control_kind::label: {
        auto* label = (design.flags & elides) ? new Qt_elided_label(caption, parent) : new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        const Qt::Alignment across = (design.flags & centred)         ? Qt::AlignHCenter
                                     : (design.flags & right_aligned) ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
        if (design.flags & bordered) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Opaque, as the windows' labels are: a heading that overlaps its neighbour covers it.
            label->setAutoFillBackground(true);
        }
        return label;
    }
    case Control_kind::text: return new QLineEdit(caption, parent);
    case Control_kind::button: return new Qt_command_button(caption, parent);
    case Control_kind::graphic_button: return new Qt_command_button(QString(), parent);
    case Control_kind::check: return new Qt_wrapping_check(caption, parent);
    case Control_kind::option: {
        auto* option = new Qt_wrapping_option(caption, parent);
        QObject::connect(option, &QAbstractButton::toggled, option, [option] { Keep_one_stop_per_option_group(*option); });
        return option;
    }
    case Control_kind::graphic_option: {
        // Exclusive among the graphic options of its container, as option buttons are among theirs.
        auto* option = new Qt_command_button(QString(), parent);
        option->setCheckable(true);
        option->setAutoExclusive(true);
        QObject::connect(option, &QAbstractButton::toggled, option, [option] { Keep_one_stop_per_option_group(*option); });
        return option;
    }
    case Control_kind::combo: return new QComboBox(parent);
    case Control_kind::list: return new Qt_list(parent);
    case Control_kind::grid: return new Qt_grid(parent);
    case Control_kind::menu:
    case Control_kind::menu_item: break;
    }
    Zolm_check(false, "a menu is not a widget");
    return nullptr;
}

// A menu or a menu item, on the menu bar or in the menu that holds it; the menu's own name is the QMenu's.
void make_menu_entry(Qt_window& window, const Control_entry& design, std::map<std::string, QMenu*>& menus)
{
    const QString caption = QString::fromStdString(design.caption);
    QMenu* holder = nullptr;
    if (!design.container.empty()) {
        auto it = menus.find(design.container);
        Zolm_check(it != menus.end(), "a menu listed after its items");
        holder = it->second;
    }
    QAction* action = nullptr;
    if (design.kind == Control_kind::menu) {
        QMenu* menu = holder ? holder->addMenu(caption) : window.menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromStdString(design.name));
        menus[design.name] = menu;
        action = menu->menuAction();
    } else {
        // A separator is a line and nothing else: its "-" is no text to show.
        const bool separator = design.caption == "-";
        const QString text = separator ? QString() : caption;
        action = holder ? holder->addAction(text) : window.menuBar()->addAction(text);
        action->setObjectName(QString::fromStdString(design.name));
        action->setSeparator(separator);
    }
    if (design.flags & hidden)
        action->setVisible(false);
}

// Controls whose text needs a minimum height to be read.
bool has_text_height(const QWidget& widget)
{
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget);
}

// A caption wider than its control's design width in the substitute font: the control is widened to show
// it on one line where its container has the room; else a plain label, a check box or an option button
// wraps it onto further lines where the design height holds them, as the windows have always shown such
// captions; else it is widened all the same. The design width stays what the layout reads. Returns the
// width in pixels to show.
int fit_caption(QWidget& widget, int left, int width, int height)
{
    // A label that shortens its text keeps its width.
    if (qobject_cast<Qt_elided_label*>(&widget))
        return width;
    auto* label = qobject_cast<QLabel*>(&widget);
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    const bool wrapping_button = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    // A label, check box or option button beside another keeps its width: widened, it would run under its
    // neighbour.
    if ((label || wrapping_button) && widget.property("zolm_wraps").toBool()) {
        if (label) {
            label->setWordWrap(false);
            label->setWordWrap(label->sizeHint().width() > width);
        }
        return width;
    }
    const bool wrappable = (label && label->frameShape() == QFrame::NoFrame) || wrapping_button;
    if (!wrappable)
        return width;
    if (label)
        label->setWordWrap(false);
    const int one_line = widget.sizeHint().width();
    const QWidget* container = widget.parentWidget();
    if (one_line <= width || (container && left + one_line <= container->width()))
        return std::max(width, one_line);
    const bool wraps = label ? Wrapped_text_fits(label->fontMetrics(), label->text(), width, height)
                             : Wrapped_caption_fits(*button, width, height);
    if (label)
        label->setWordWrap(wraps);
    return wraps ? width : one_line;
}

}

void Chain_tab_order(QWidget& window)
{
    std::vector<std::pair<int, QWidget*>> ordered;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const QVariant v = child->property("zolm_tab_index");
        if (v.isValid())
            ordered.emplace_back(v.toInt(), child);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].second, ordered[i].second);
}

void Keep_one_stop_per_option_group(QAbstractButton& option)
{
    QWidget* container = option.parentWidget();
    if (!container)
        return;
    // Qt makes every auto-exclusive button of a container one group, option buttons and graphic options alike.
    std::vector<QAbstractButton*> group;
    for (QAbstractButton* o : container->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o->isCheckable() && o->autoExclusive())
            group.push_back(o);
    if (group.empty())
        return;
    const auto set = std::find_if(group.begin(), group.end(), [](const QAbstractButton* o) { return o->isChecked(); });
    const QAbstractButton* stop = set != group.end() ? *set : group.front();
    for (QAbstractButton* o : group)
        if (!o->property("zolm_no_tab_stop").toBool())
            o->setFocusPolicy(o == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QString Button_caption(const QAbstractButton& button)
{
    return button.text();
}

void Set_button_caption(QAbstractButton& button, const QString& caption)
{
    button.setText(caption);
    Refit_widget(button);
}

void Place_widget_twips(QWidget& widget, double left, double top, double width, double height)
{
    const double tpp = Screen_twips_per_pixel_x();
    int h = Twips_to_pixels(height, tpp);
    // The smallest height that shows a line of text: the font's height and the frame around it. Where the
    // design is lower (a text box of 10 twips), the control takes this height and reports it, so what is
    // placed below it keeps clear of it.
    const int text_height = widget.fontMetrics().height() + 4;
    if (has_text_height(widget) && h < text_height) {
        h = text_height;
        height = Pixels_to_twips(h, tpp);
    }
    const int x = Twips_to_pixels(left, tpp);
    const int w = fit_caption(widget, x, Twips_to_pixels(width, tpp), h);
    widget.setProperty("zolm_twips_left", left);
    widget.setProperty("zolm_twips_top", top);
    widget.setProperty("zolm_twips_width", width);
    widget.setProperty("zolm_twips_height", height);
    widget.setGeometry(x, Twips_to_pixels(top, tpp), w, h);
}

void Refit_widget(QWidget& widget)
{
    const double tpp = Screen_twips_per_pixel_x();
    const QRect g = widget.geometry();
    auto kept = [&](const char* name, int pixels) {
        const QVariant v = widget.property(name);
        return v.isValid() ? v.toDouble() : Pixels_to_twips(pixels, tpp);
    };
    Place_widget_twips(widget, kept("zolm_twips_left", g.x()), kept("zolm_twips_top", g.y()),
                       kept("zolm_twips_width", g.width()), kept("zolm_twips_height", g.height()));
}

void Build_controls(Qt_window& window, const Control_table& controls)
{
    std::map<std::string, QWidget*> made;
    std::map<std::string, QMenu*> menus;
    bool has_tab_order = false;
    for (const Control_entry& design : controls) {
        if (design.kind == Control_kind::menu || design.kind == Control_kind::menu_item) {
            make_menu_entry(window, design, menus);
            continue;
        }
        QWidget* parent = window.client();
        if (!design.container.empty()) {
            auto it = made.find(design.container);
            Zolm_check(it != made.end(), "a container listed after what it holds");
            parent = it->second;
        }
        QWidget* w = make(design, parent);
        w->setObjectName(QString::fromStdString(design.name));
        made[design.name] = w;
        // Every control has its own font, so that the larger caption font of a frame does not pass to the
        // controls it holds.
        QFont font = (design.flags & large_caption) ? Font_named("MS Sans Serif", 9.75, false) : QApplication::font();
        font.setBold((design.flags & bold) != 0);
        w->setFont(font);
        if (design.flags & wraps)
            w->setProperty("zolm_wraps", true);
        // After the font and the wrapping: the caption's fit depends on them.
        Place_widget_twips(*w, design.left, design.top, design.width, design.height);
        if (design.flags & light_yellow)
            Apply_back_color(*w, color_light_yellow);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (design.flags & right_aligned)
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (design.max_length > 0)
                Keep_to_file_text(*edit, design.max_length);
            else
                Keep_to_number(*edit);
        }
        // A picture box, graphical button or graphic option whose own name is a registered picture shows it.
        const bool holds_picture = design.kind == Control_kind::picture || design.kind == Control_kind::graphic_button ||
                                   design.kind == Control_kind::graphic_option;
        if (holds_picture && Find_registered_picture(design.name))
            Show_registered_picture(*w, design.name);
        if (!design.tooltip.empty())
            w->setToolTip(QString::fromStdString(design.tooltip));
        if (design.tab_index >= 0)
            w->setProperty("zolm_tab_index", design.tab_index);
        has_tab_order = has_tab_order || design.tab_index >= 0;
        if (design.flags & hidden)
            w->hide();
        // Marked by a property: a style sheet cannot select the frame by a name such as "Frastål".
        if (design.flags & blue_caption)
            w->setProperty("zolm_blue_caption", true);
    }
    if (has_tab_order)
        Chain_tab_order(window);
    for (QAbstractButton* option : window.findChildren<QAbstractButton*>())
        if (option->isCheckable() && option->autoExclusive())
            Keep_one_stop_per_option_group(*option);
    // Frames as the windows were designed with them: the border runs through the middle of the caption,
    // so the controls placed just below the caption stay clear of the border.
    static const char* const frame_style =
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }\n"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; background-color: palette(window); }\n"
        "QGroupBox[zolm_blue_caption=\"true\"]::title { color: blue; }\n";
    if (!window.styleSheet().contains(frame_style))
        window.setStyleSheet(window.styleSheet() + frame_style);
}
