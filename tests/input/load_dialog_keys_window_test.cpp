// The load dialogs by keys on screen (offscreen): every opening starts in the first field, green and
// selected, however the dialog was closed; and a row beyond the span count is refused with a message in
// Norwegian too.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "input/load_dialog_fixture.h"
#include "input/load_dialog_window_fixture.h"
#include "platform/colors.h"

namespace {
class LoadDialogKeys : public Load_dialog_window_fixture {
protected:
    static void click(Qt_form& form, const std::string& name)
    {
        Activate_by_user(*form.window());
        Click_through_window(control(form, name));
    }
};
}

// G opened, closed by a mouse click on OK (which took the focus), opened again: the first field has the
// focus, green, its whole text selected, and a digit typed replaces the text.
TEST_F(LoadDialogKeys, ReopenedAfterAClickOnOkTheFirstFieldHasTheFocusSelected)
{
    Qt_form& g = dialog(Load_case::g);
    const std::string first = Load_grid_of(Load_case::g, Load_kind::uniform).span_field(0);
    ASSERT_EQ(g.text(first), "1");
    open_from_main("Cmdegenlast", [&] { click(g, "Cmdok_e"); });
    ASSERT_FALSE(g.window_visible());

    std::string focus, selected, typed;
    Bgr_color colour = color_white;
    open_from_main("Cmdegenlast", [&] {
        focus = g.focused_control();
        colour = g.back_color(first);
        if (auto* field = qobject_cast<QLineEdit*>(g.widget(first)))
            selected = field->selectedText().toStdString();
        // The span number typed over the selection: "1" again, not "11".
        Type_into_window(*g.window(), "1");
        typed = g.text(first);
        click(g, "Cmdok_e");
    });

    EXPECT_EQ(focus, first);
    EXPECT_EQ(colour, color_bright_green);
    EXPECT_EQ(selected, "1");
    EXPECT_EQ(typed, "1");
    EXPECT_FALSE(g.window_visible());
}

// Under Norwegian the point row and the moment row on span 3 of a two-span beam are each refused in
// Norwegian, as a uniform row is, under the title of its loads, and the dialog stays open until the row is
// emptied.
TEST_F(LoadDialogKeys, NorwegianRefusalOfARowBeyondTheSpansShowsItsMessage)
{
    Unload_all_windows();
    start_program_under("Nor");
    Activate_by_user(*main().window());
    ASSERT_EQ(language_code, "Nor");
    ASSERT_EQ(span_count, 2);
    Answered_message_boxes boxes;

    struct Row {
        const char *span, *value, *x;
    };
    const Row rows[] = {{"TxtfeltE_p_0", "TxtpE_0", "TxtcE_0"}, {"TxtfeltE_m_0", "TxtmE_0", "TxtdE_0"}};
    for (const Row& row : rows) {
        open_from_main("Cmdegenlast", [&] {
            Qt_form& g = dialog(Load_case::g);
            type_into(g, row.span, "3");
            type_into(g, row.value, "5");
            type_into(g, row.x, "1");
            click(g, "Cmdok_e");
            EXPECT_TRUE(g.window_visible()) << row.span;
            EXPECT_EQ(g.focused_control(), row.span);
            // Emptied by keys: the row is cleared, and OK then reads the loads without it.
            type_into(g, row.span, "");
            Key_into_window(*g.window(), Qt::Key_Delete);
            click(g, "Cmdok_e");
        });
    }

    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Felt nr. > antall felt", "Felt nr. > antall felt"}));
    EXPECT_EQ(boxes.titles, (std::vector<std::string>{"Punkt laster  ", "Moment laster  "}));
    EXPECT_FALSE(dialog(Load_case::g).window_visible());
}
