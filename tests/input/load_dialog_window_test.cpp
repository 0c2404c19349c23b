// The three load dialogs on screen (offscreen) as the main window opens them: their size, place and layout,
// the focus order, the keys typed into the real fields, and the captions of both languages with a
// screenshot of each dialog in each language in the build folder.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <string>
#include <vector>

#include "app/main_window_menus.h"
#include "input/load_case_reading.h"
#include "input/load_dialog_fixture.h"
#include "input/load_dialog_controls.h"
#include "input/load_dialog_window_fixture.h"
#include "platform/control_table.h"
#include "platform/qt/qt_wrapping_check.h"
#include "support/frame_caption.h"

namespace {
const Opening_case openings[] = {{Load_case::g, "Cmdegenlast", "g"},
                            {Load_case::q1, "Cmdnyttelast", "q1"},
                            {Load_case::q2, "Cmdnyttelast_2", "q2"}};

// A place in twips as fractions of a width and a height.
struct Fractions {
    const char* control;
    double width, height, left, top;
};

class LoadDialogWindow : public Load_dialog_window_fixture {
protected:
    static void click_ok(Load_case load_case)
    {
        Click_through_window(control(dialog(load_case), Load_dialog_of(load_case).ok_button));
    }

    static void expect_at(const QWidget& widget, double left_twips, double top_twips, const std::string& where)
    {
        // Within one pixel of the place in twips (15 twips to the pixel offscreen).
        EXPECT_LE(std::abs(widget.x() - left_twips / 15), 1.0) << where << " left";
        EXPECT_LE(std::abs(widget.y() - top_twips / 15), 1.0) << where << " top";
    }
};

// Whether a caption fits its control as the control shows it: a frame's caption within the frame, a
// heading's text on its one line, a button's caption wrapped within the button's contents.
bool caption_fits(QWidget& w)
{
    if (auto* frame = qobject_cast<QGroupBox*>(&w))
        return Frame_caption_rect(*frame).right() <= frame->width();
    if (auto* label = qobject_cast<QLabel*>(&w))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Wrapped_text_fits(button->fontMetrics(), button->text(), area.width(), area.height());
    }
    return true;
}
}

// Each dialog 0.51 x 0.9 of the main window's 15360 x 11116.8 twips: 7833.6 x 10005.12 twips, 522 x 667 px,
// centred on the main window at its first showing; every control within a pixel of the layout.
TEST_F(LoadDialogWindow, SizePlaceAndLayoutOnScreen)
{
    const int passes = recalculation_pass_count;
    for (const Opening_case& o : openings) {
        open_from_main(o.opener, [&] {
            Qt_form& form = dialog(o.load_case);
            const Load_dialog& d = Load_dialog_of(o.load_case);
            const double w = form.width(d.window_name), h = form.height(d.window_name);
            EXPECT_NEAR(w, 7833.6, 1e-3);
            EXPECT_NEAR(h, 10005.12, 1e-3);
            const QRect frame = form.window()->frameGeometry();
            const QRect main_frame = main().window()->frameGeometry();
            EXPECT_EQ(frame.size(), QSize(522, 667)) << d.window_name;
            // Fixed in size, with a title bar but no system menu and no close box.
            EXPECT_EQ(form.window()->minimumSize(), form.window()->maximumSize()) << d.window_name;
            const Qt::WindowFlags flags = form.window()->windowFlags();
            EXPECT_TRUE(flags & Qt::WindowTitleHint) << d.window_name;
            EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) << d.window_name;
            // (1024 - 522) / 2 and (741 - 667) / 2.
            EXPECT_EQ(frame.topLeft(), main_frame.topLeft() + QPoint(251, 37)) << d.window_name;

            const Fractions frames[] = {{"Fra_jevn", 0.4, 0.22, 0.02, 0.17},
                                        {"Fra_mom", 0.4, 0.37, 0.55, 0.022},
                                        {"Fra_trap", 0.5, 0.55, 0.02, 0.4},
                                        {"Fra_punkt", 0.4, 0.55, 0.55, 0.4}};
            for (const Fractions& f : frames) {
                const QWidget& box = control(form, f.control);
                expect_at(box, f.left * w, f.top * h, f.control);
                EXPECT_LE(std::abs(box.width() - f.width * w / 15), 1.0) << f.control;
                EXPECT_LE(std::abs(box.height() - f.height * h / 15), 1.0) << f.control;
            }
            const struct {
                const char* frame;
                Fractions place;
            } sketches[] = {{"Fra_mom", {"Picmom", 0.85, 0.2, 0.06, 0.06}},
                            {"Fra_trap", {"Pictrapes", 0.92, 0.2, 0.03, 0.05}},
                            {"Fra_punkt", {"Picpunkt", 0.85, 0.2, 0.06, 0.05}}};
            for (const auto& s : sketches) {
                const double fw = form.width(s.frame), fh = form.height(s.frame);
                expect_at(control(form, s.place.control), s.place.left * fw, s.place.top * fh, s.place.control);
            }
            // The grids: the headings at a fraction of their frame's height, row i below them (uniform: 4
            // twips below, 300 apart; the others right below, 355 apart); lefts fixed by the design.
            const struct {
                Load_kind kind;
                double heading_top, offset, pitch;
            } grids[] = {{Load_kind::uniform, 0.1, 4, 300},
                         {Load_kind::trapezoid, 0.27, 0, 355},
                         {Load_kind::moment, 0.28, 0, 355},
                         {Load_kind::point, 0.27, 0, 355}};
            const Control_table& table = *Control_table_of(d.window_name);
            for (const auto& g : grids) {
                const Load_grid& grid = Load_grid_of(o.load_case, g.kind);
                const double top = g.heading_top * form.height(Load_grid_frame(g.kind));
                const std::vector<std::string> headings = Load_grid_headings(g.kind);
                for (size_t col = 0; col < headings.size(); ++col) {
                    expect_at(control(form, headings[col]), Find_control(table, headings[col])->left, top,
                              headings[col]);
                    for (int row = 0; row < grid.rows; ++row) {
                        const std::string field =
                            col == 0 ? grid.span_field(row) : grid.value_field(static_cast<int>(col) - 1, row);
                        expect_at(control(form, field), Find_control(table, field)->left,
                                  top + 360 + g.offset + row * g.pitch, field);
                    }
                }
            }
            const double gap = o.load_case == Load_case::q1 ? 100 : 200;
            expect_at(control(form, d.ok_button), 0.1 * w, 0.05 * h, d.ok_button);
            expect_at(control(form, d.clear_button), 0.1 * w + 855 + gap, 0.05 * h, d.clear_button);
            click_ok(o.load_case);
        });
        EXPECT_FALSE(dialog(o.load_case).window_visible());
    }
    // Each OK read the new project's valid loads and ran its pass.
    EXPECT_EQ(recalculation_pass_count, passes + 3);
}

// Shift+Tab follows the focus order backwards from OK through every field: the point, moment,
// trapezoidal and uniform rows field by field, and never a sketch; Tab on the buttons goes forward.
TEST_F(LoadDialogWindow, FocusOrderRunsRowByRowThenRemoveAllLoadsThenOk)
{
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        Qt_form& form = dialog(Load_case::g);
        const Load_dialog& d = Load_dialog_of(Load_case::g);
        std::vector<std::string> order;
        for (const Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::moment, Load_kind::point}) {
            const Load_grid& grid = d.grid(kind);
            for (int row = 0; row < grid.rows; ++row) {
                order.push_back(grid.span_field(row));
                for (int col = 0; col < static_cast<int>(grid.value_columns.size()); ++col)
                    order.push_back(grid.value_field(col, row));
            }
        }
        order.push_back(d.clear_button);
        order.push_back(d.ok_button);
        ASSERT_EQ(order.size(), 110u);
        ASSERT_EQ(order.front(), "TxtfeltE_j_0");

        form.set_focus(d.ok_button);
        for (size_t i = order.size() - 1; i > 0; --i) {
            ASSERT_EQ(form.focused_control(), order[i]);
            Key_into_window(*form.window(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        EXPECT_EQ(form.focused_control(), "TxtfeltE_j_0");

        form.set_focus(d.clear_button);
        Key_into_window(*form.window(), Qt::Key_Tab);
        EXPECT_EQ(form.focused_control(), d.ok_button);
        Key_into_window(*form.window(), Qt::Key_Tab);
        EXPECT_EQ(form.focused_control(), "TxtfeltE_j_0");
        EXPECT_TRUE(form.window_visible());
        click_ok(Load_case::g);
    });
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// Enter leads through a trapezoidal row typed in the real fields; in an empty span field it leads to the
// moment grid; in the last field of the point grid to OK without pressing it; Enter on the focused OK
// presses it.
TEST_F(LoadDialogWindow, EnterMovesOnThroughTheGridsAndPressesOnlyTheFocusedButton)
{
    const int passes = recalculation_pass_count;
    open_from_main("Cmdegenlast", [&] {
        Qt_form& form = dialog(Load_case::g);
        QWidget& window = *form.window();
        Activate_by_user(window);
        Click_through_window(control(form, "TxtfeltE_t_0"));
        const struct {
            const char* typed;
            const char* next;
        } row[] = {{"1", "TxtQ1E_t_0"}, {"2", "TxtQ2E_t_0"}, {"3", "TxtaE_t_0"}, {"1", "TxtbE_t_0"},
                   {"4", "TxtfeltE_t_1"}};
        for (const auto& key : row) {
            Type_into_window(window, key.typed);
            Key_into_window(window, Qt::Key_Return);
            EXPECT_EQ(form.focused_control(), key.next) << key.typed;
        }
        // Each field read on leaving: the trapezoidal load on span 1 from 1 m to 4 m, 2 to 3 kN/m.
        EXPECT_EQ(load_g_trap_span[1], 1);
        EXPECT_FLOAT_EQ(load_g_trap_q1[1], 2.0f);
        EXPECT_FLOAT_EQ(load_g_trap_x2[1], 4.0f);
        EXPECT_EQ(form.text("TxtQ2E_t_0"), "3.00");

        // The next row's span field is exactly empty: Enter leads on to the moment grid.
        Key_into_window(window, Qt::Key_Return);
        EXPECT_EQ(form.focused_control(), "TxtfeltE_m_0");

        // The last field of the point grid leads to OK; that Enter does not close the dialog.
        Click_through_window(control(form, "TxtcE_9"));
        Key_into_window(window, Qt::Key_Return);
        EXPECT_EQ(form.focused_control(), "Cmdok_e");
        EXPECT_TRUE(form.window_visible());
        EXPECT_EQ(recalculation_pass_count, passes);
        EXPECT_FALSE(opener_returned);

        Key_into_window(window, Qt::Key_Return);
    });
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(n_load_g_trap, 1);
}

// The captions are the language's at each opening; a dialog hidden while the language changes shows the
// new one at its next opening. Every caption fits its control; screenshots of every dialog in each
// language go to the build folder.
TEST_F(LoadDialogWindow, CaptionsOfTheLanguageAtEachOpeningFitTheirControls)
{
    const int passes = recalculation_pass_count;
    const struct {
        void (*button)();
        const char* language;
        const char* g_caption;
        const char* span_heading;
    } languages[] = {{Cmd_nor_Click, "nor", "Permanente laster (G)", " Felt"},
                     {Cmd_eng_Click, "eng", "Permanent loads (G)", " Span"}};
    // The language buttons, which the annex of the new project keeps hidden.
    for (const auto& l : languages) {
        l.button();
        for (const Opening_case& o : openings) {
            open_from_main(o.opener, [&] {
                Qt_form& form = dialog(o.load_case);
                if (o.load_case == Load_case::g) {
                    EXPECT_EQ(form.caption(), l.g_caption);
                    for (const char* heading : {"Lblf_j", "Lblf_t", "Lblf_m", "Lblf_p"})
                        EXPECT_EQ(form.text(heading), l.span_heading) << heading;
                }
                for (QWidget* w : form.window()->findChildren<QWidget*>())
                    EXPECT_TRUE(caption_fits(*w)) << l.language << " " << w->objectName().toStdString();
                QCoreApplication::processEvents();
                const QString file = QString("%1/zolm-ec3-load-dialog-%2-%3.png")
                                         .arg(ZOLM_TEST_BUILD_DIR, o.name, l.language);
                EXPECT_TRUE(form.window()->grab().save(file));
                click_ok(o.load_case);
            });
        }
        // Hidden, the G dialog keeps the language of its last opening until the next one.
        if (std::string(l.language) == "nor") {
            Cmd_eng_Click();
            EXPECT_EQ(dialog(Load_case::g).caption(), "Permanente laster (G)");
        }
    }
    // A pass for each language button and for each OK.
    EXPECT_EQ(recalculation_pass_count, passes + 3 + 6);
}

// A dialog keeps the place the user moved it to at its later openings; one that a failed reading shows
// first is centred on the main window as an opened one is.
TEST_F(LoadDialogWindow, FirstShowingCentredLaterOnesKeepThePlace)
{
    const QPoint moved = main().window()->frameGeometry().topLeft() + QPoint(300, 40);
    open_from_main("Cmdegenlast", [&] {
        dialog(Load_case::g).window()->move(moved);
        click_ok(Load_case::g);
    });
    open_from_main("Cmdegenlast", [&] {
        EXPECT_EQ(dialog(Load_case::g).window()->frameGeometry().topLeft(), moved);
        click_ok(Load_case::g);
    });

    // A Q1 row on a third span of a two-span beam: the reading shows the Q1 dialog.
    const int passes = recalculation_pass_count;
    Type_row(Load_case::q1, Load_kind::uniform, 2, {"3", "1"});
    Read_all_load_cases();
    EXPECT_TRUE(dialog(Load_case::q1).window_visible());
    EXPECT_EQ(dialog(Load_case::q1).window()->frameGeometry().topLeft(),
              main().window()->frameGeometry().topLeft() + QPoint(251, 37));
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Deleting the span text of a row empties the row's other fields at once (the row-clearing rule).
TEST_F(LoadDialogWindow, DeletingASpanNumberEmptiesItsRow)
{
    const int passes = recalculation_pass_count;
    open_from_main("Cmdnyttelast", [&] {
        Qt_form& form = dialog(Load_case::q1);
        ASSERT_EQ(form.text("TxtQN_j_1"), "4.00");
        Click_through_window(control(form, "TxtfeltN_j_1"));
        Key_into_window(*form.window(), Qt::Key_A, Qt::ControlModifier);
        Key_into_window(*form.window(), Qt::Key_Backspace);
        EXPECT_EQ(form.text("TxtQN_j_1"), "");
        EXPECT_EQ(form.text("TxtQN_j_0"), "4.00");
        click_ok(Load_case::q1);
    });
    EXPECT_EQ(n_load_q1_uniform, 1);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}
