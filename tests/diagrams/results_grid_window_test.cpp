// The results window on screen (offscreen) over the started main window: opened modally by the main
// window's button, filled at its activation in the language of the moment, scrolled with its scroll bar
// while the header rows stay in view and the span label follows, closed by its close box or Escape, and
// written to PNG files in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/start_up.h"
#include "diagrams/envelope_tables.h"
#include "diagrams/result_grid.h"
#include "diagrams/results_grid_screen.h"
#include "diagrams/results_grid_window.h"
#include "model/model.h"
#include "platform/qt/qt_grid.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
class ResultsGridWindow : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_results_grid_window();
        Main_window_fixture::SetUp();
        Main_form_load();
        ASSERT_FALSE(busy);
    }
    // Other tests open the window recorded, as the core sees it.
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        Forget_test_window(results_grid_window_name);
    }

    // Clicks the main window's button; once the window it opens is up and active, `look` sees it and the
    // user closes it with its close box (unless `look` closed it). Returns whether the window came up modal.
    bool while_up(const std::function<void(Qt_form&, Qt_grid&)>& look)
    {
        bool came_up = false;
        QTimer::singleShot(0, qApp, [&] {
            if (!Window_loaded(results_grid_window_name))
                return;
            Qt_form& f = Screen_form(results_grid_window_name);
            for (int i = 0; i < 10 && !f.window()->isActiveWindow(); ++i)
                QCoreApplication::processEvents();
            came_up = f.window_visible() && f.window()->isModal();
            auto* grid = dynamic_cast<Qt_grid*>(&f.grid("Grid"));
            EXPECT_NE(grid, nullptr);
            if (grid)
                look(f, *grid);
            if (Window_loaded(results_grid_window_name))
                f.window()->close();
        });
        Click_through_window(*main().widget("Cmd_grid_krefter"));
        QCoreApplication::processEvents();
        return came_up;
    }

    static void screenshot(Qt_form& f, const std::string& name)
    {
        QCoreApplication::processEvents();
        const QString file = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + results_grid_window_name +
                             QString::fromStdString("-" + name) + ".png";
        EXPECT_TRUE(f.window()->grab().save(file));
    }

    Temp_config_folder config;
};

// Five spans of 5 m under 7 kN/m each (envelope_tables.h), on simple supports, each carried as if alone:
// 17.5 kN at each end, 35 kN at a support between two spans.
void enter_five_loaded_spans()
{
    analysis_state = {};
    for (int j = 1; j <= 6; ++j)
        env_support_force_max[j] = j == 1 || j == 6 ? 17.5f : 35.0f;
    for (int k = 1; k <= 5; ++k) {
        Make_result_span(k, 5.0f, 50);
        Fill_uniform_load_tables(k);
    }
    for (int i = 1; i <= 6; ++i)
        node_support_code[i] = "R";
}

// The span whose block holds row t of the five-span grid (blocks of 11 rows from 4, 16, 28, 40, 52), or 0 on
// a support row between them.
int span_at(int t)
{
    return (t - 4) % 12 == 11 ? 0 : (t - 4) / 12 + 1;
}
}

TEST_F(ResultsGridWindow, MainWindowButtonOpensItModalAndItsCloseBoxClosesIt)
{
    const int passes = recalculation_pass_count;
    Form& m = main();
    const double main_left = m.left(main_window_name);

    const bool came_up = while_up([&](Qt_form& f, Qt_grid& grid) {
        EXPECT_EQ(f.caption(), "Results along the beam");
        EXPECT_EQ(f.text("FraMaxMin"), "Max. and Min. forces and deformations");
        // The example project's two spans.
        EXPECT_EQ(grid.rowCount(), 27);
        EXPECT_EQ(grid.text(4, 0), "1");
        EXPECT_EQ(grid.text(16, 0), "2");
        EXPECT_EQ(grid.text(26, 1), "5.000");
        // Centred over the main window, 0.56 of its width.
        // Centred over the main window, 0.56 of its width, 0.07 of its height from the top of the screen.
        const double tpp = Screen_twips_per_pixel_x();
        const double width = 0.56 * m.width(main_window_name);
        const QRect frame = f.window()->frameGeometry();
        EXPECT_EQ(frame.x(), Twips_to_pixels(main_left + m.width(main_window_name) / 2 - width / 2, tpp));
        EXPECT_EQ(frame.width(), Twips_to_pixels(width, tpp));
        EXPECT_EQ(frame.y(), Twips_to_pixels(0.07 * m.height(main_window_name), tpp));
        EXPECT_EQ(frame.height(), Twips_to_pixels(m.height(main_window_name) / 2.2, tpp));
    });

    EXPECT_TRUE(came_up);
    EXPECT_FALSE(Window_loaded(results_grid_window_name));
    EXPECT_EQ(recalculation_pass_count, passes);
}

// The window has no button that closes it: Escape does, as its close box would, wherever the keys are in
// it.
TEST_F(ResultsGridWindow, EscapeClosesIt)
{
    const int passes = recalculation_pass_count;
    bool closed_by_escape = false;

    EXPECT_TRUE(while_up([&](Qt_form& f, Qt_grid& grid) {
        grid.setFocus();
        Key_into_window(*f.window(), Qt::Key_Escape);
        closed_by_escape = !Window_loaded(results_grid_window_name);
    }));

    EXPECT_TRUE(closed_by_escape);
    EXPECT_TRUE(main().window_visible());
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(ResultsGridWindow, FiveSpansScrollUnderTheHeaderRows)
{
    enter_five_loaded_spans();

    const bool came_up = while_up([](Qt_form& f, Qt_grid& grid) {
        EXPECT_EQ(grid.rowCount(), 63);
        EXPECT_EQ(QFontInfo(grid.item(5, 1)->font()).family(), "Liberation Serif");
        EXPECT_EQ(grid.item(5, 1)->font().pointSizeF(), 8.0);
        EXPECT_EQ(QFontInfo(grid.item(0, 0)->font()).family(), "Liberation Sans");
        EXPECT_EQ(grid.item(0, 0)->font().pointSizeF(), 6.0);
        EXPECT_EQ(grid.columnWidth(12), Twips_to_pixels(100, Screen_twips_per_pixel_x()));
        screenshot(f, "5-spans");

        QScrollBar& bar = *grid.verticalScrollBar();
        ASSERT_TRUE(bar.isVisible());
        const QTableView& fixed = grid.fixed_view();
        const int fixed_bottom = fixed.geometry().bottom();
        int last_top = grid.top_row();
        for (int click = 0; click < 20 && bar.value() < bar.maximum(); ++click) {
            // A click in the trough below the handle: one page down.
            const QRect handle = bar.rect().adjusted(0, bar.height() * 9 / 10, 0, 0);
            QTest::mouseClick(&bar, Qt::LeftButton, {}, handle.center() - QPoint(0, bar.width()));
            QCoreApplication::processEvents();
            const int t = grid.top_row();
            SCOPED_TRACE(t);
            ASSERT_GT(t, last_top);
            last_top = t;
            // The header rows stay where they were, and row t is the row shown first under them.
            EXPECT_TRUE(fixed.isVisible());
            EXPECT_EQ(fixed.geometry().bottom(), fixed_bottom);
            EXPECT_EQ(grid.rowViewportPosition(t), 0);
            EXPECT_EQ(grid.viewport()->mapTo(&grid, QPoint(0, 0)).y(), fixed_bottom + 1);
            for (int row = 0; row < 4; ++row)
                EXPECT_FALSE(fixed.isRowHidden(row)) << row;
            // The span label followed.
            const int k = span_at(t);
            EXPECT_EQ(grid.text(t, 0), k == 0 ? "" : std::to_string(k));
            for (int row = t + 1; k > 0 && row <= grid_block_last_row[k]; ++row)
                EXPECT_EQ(grid.text(row, 0), "") << row;
            for (int s = 1; s <= 5; ++s)
                EXPECT_EQ(grid.text(grid_block_first_row[s], 0), std::to_string(s)) << s;
        }
        EXPECT_GT(last_top, 16);
        screenshot(f, "5-spans-scrolled");
    });

    EXPECT_TRUE(came_up);
}

TEST_F(ResultsGridWindow, NorwegianTexts)
{
    language_code = "Nor";

    const bool came_up = while_up([](Qt_form& f, Qt_grid& grid) {
        EXPECT_EQ(f.caption(), "Resultater langs bjelken");
        EXPECT_EQ(f.text("FraMaxMin"), "Maks. og Min. krefter og deformasjoner");
        EXPECT_EQ(grid.text(0, 0), "               Krefter og  Momenter");
        EXPECT_EQ(grid.text(1, 2), "Skjærkraft (kN)");
        EXPECT_EQ(grid.text(2, 2), "  maks.");
        screenshot(f, "nor");
    });

    EXPECT_TRUE(came_up);
}
