// The About box: a fixed window closed by its OK button, its close box or Escape, a background picture
// filling it, a small section icon, a sketch of a continuous beam, and five transparent labels.
#include "app/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/about_box_controls.h"
#include "app/about_box_texts.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"

namespace {
constexpr Bgr_color rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}
constexpr Bgr_color face = rgb(236, 241, 248);
constexpr Bgr_color panel = rgb(214, 225, 240);
constexpr Bgr_color steel_blue = rgb(40, 70, 130);
constexpr Bgr_color load_red = rgb(190, 40, 40);
constexpr Bgr_color label_blue = rgb(0, 0, 255);

// The background: a pale face with a darker panel behind the two pictures on the left.
void draw_background(Picture& p)
{
    p.set_scale(0, 0, 100, 100);
    const double panel_right = 100.0 * 2280 / about_box_width;
    p.box(0, 0, panel_right, 100, panel, true);
    p.line(panel_right, 0, panel_right, 100, steel_blue);
}

// A rolled I section, the program's mark, in a 0..100 square.
void draw_section_icon(Picture& p)
{
    p.set_scale(0, 0, 100, 100);
    p.set_fill_color(steel_blue);
    p.polygon({{10, 8}, {90, 8}, {90, 22}, {57, 22}, {57, 78}, {90, 78}, {90, 92}, {10, 92}, {10, 78}, {43, 78},
               {43, 22}, {10, 22}},
              steel_blue, true);
}

// A beam over three supports under a uniform load, what the program designs.
void draw_beam_sketch(Picture& p)
{
    p.set_scale(0, 0, 100, 100);
    p.set_draw_width(2);
    p.set_fill_color(load_red);
    p.line(6, 18, 94, 18, load_red);
    for (double x = 6; x <= 94.1; x += 11) {
        p.line(x, 18, x, 44, load_red);
        p.polygon({{x - 2.5, 36}, {x + 2.5, 36}, {x, 44}}, load_red, true);
    }
    p.box(4, 48, 96, 58, steel_blue, true);
    p.set_fill_color(steel_blue);
    for (double x : {8.0, 50.0, 92.0})
        p.polygon({{x, 58}, {x - 6, 76}, {x + 6, 76}}, steel_blue, true);
    p.line(0, 80, 100, 80, steel_blue);
}
}

About_box::About_box() : Qt_window(about_window_name)
{
    // A fixed border and the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, About_box_controls());
    // The window's own place: its outer size in twips (the window service keeps the frame out of it). A
    // title bar taller than the design allowed for never hides OK.
    Place_widget_twips(*this, 0, 0, about_box_width, about_box_height);
    constexpr double margin_below_ok = 120;
    set_minimum_client_height(
        Twips_to_pixels(about_ok_top + about_ok_height + margin_below_ok, Screen_twips_per_pixel_x()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* background = findChild<Qt_picture*>("Picture1");
    background->set_background(face);
    draw_background(*background);
    for (const char* name : {"Image1", "Image2"})
        findChild<Qt_picture*>(name)->set_background(panel);
    draw_section_icon(*findChild<Qt_picture*>("Image1"));
    draw_beam_sketch(*findChild<Qt_picture*>("Image2"));

    auto* title = findChild<QLabel*>("ab1");
    title->setFont(Font_named("Arial", 18, true));
    Apply_fore_color(*title, label_blue);
    Refit_widget(*title);
    for (const char* name : {"ab2", "ab3", "ab3a", "ab4"}) {
        auto* label = findChild<QLabel*>(name);
        label->setFont(Font_named("MS Sans Serif", 9.75, false));
        Apply_fore_color(*label, color_black);
        Refit_widget(*label);
    }
    Connect_click(*findChild<QObject*>("cmdOK"), About_box_cmdOK_Click);
}

void Register_about_box()
{
    Register_qt_window(about_window_name, [] { return new About_box; });
}
