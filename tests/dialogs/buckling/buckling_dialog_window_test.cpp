// The buckling dialog on screen (offscreen) as the main window opens it, with the program's new project
// (two 5 m spans, HEA 200) and the buckling check switched on: its size and layout within the client area,
// the span buttons clicked and the caption they give in both languages, the list shown under its lock, the
// picture buttons, Esc and a close request, and screenshots of both languages in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_menus.h"
#include "app/start_up.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_window.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/qt/qt_control_events.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "dialogs/buckling/buckling_dialog_fixture.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/shown_picture.h"
#include "support/temp_config_folder.h"

namespace {
class BucklingDialogWindow : public Buckling_dialog_fixture {};

// Within a pixel of a place in twips (15 twips to the pixel offscreen).
void expect_at(const QWidget& widget, double left_twips, double top_twips, const std::string& name)
{
    EXPECT_LE(std::abs(widget.x() - left_twips / 15), 1.0) << name << " left";
    EXPECT_LE(std::abs(widget.y() - top_twips / 15), 1.0) << name << " top";
}
}

// W = 15360 / 2.8, H = 0.85 x 11116.8 before any growth; the frames where the layout rule puts them; every
// control shown lies inside the client area; OK closes the dialog and runs no pass.
TEST_F(BucklingDialogWindow, SizeLayoutAndEveryControlInsideTheClientArea)
{
    open_dialog([&] {
        Qt_form& form = dialog();
        EXPECT_NEAR(form.width(buckling_dialog_name), 5485.71, 0.01);
        EXPECT_NEAR(form.height(buckling_dialog_name), 9449.28, 0.01);
        const struct {
            const char* frame;
            double left, top, width, height;
        } frames[] = {{"Fra_lat_tor", 54.86, 47.25, 5376, 2700},
                      {"Fra_kz_bot", 104.86, 217.25, 5107.2, 945},
                      {"Fra_kz_top", 104.86, 1212.25, 5107.2, 945},
                      {"Fra_loadlevel", 54.86, 2797.25, 5376, 1400},
                      {"Fra_lat_restraint", 54.86, 4297.25, 5376, 968},
                      {"Fra_buck_cap", 54.86, 5365.25, 5376, 2321},
                      {"Fra_mom", 54.86, 7736.25, 5376, 750},
                      {"fra_spanbuck", 54.86, 8536.25, 2500, 750}};
        for (const auto& f : frames) {
            const QWidget& frame = control(f.frame);
            expect_at(frame, f.left, f.top, f.frame);
            EXPECT_LE(std::abs(frame.width() - f.width / 15), 1.0) << f.frame;
            EXPECT_LE(std::abs(frame.height() - f.height / 15), 1.0) << f.frame;
        }
        QWidget& window = *form.window();
        const QRect client = window.rect();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->objectName().isEmpty() || w->objectName().endsWith("__client"))
                continue;
            const QRect in_window(w->mapTo(&window, QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(in_window)) << w->objectName().toStdString();
        }
        // 120 twips (8 px) of room below the span frame.
        EXPECT_GE(client.height(), control("fra_spanbuck").geometry().bottom() + 1 + 8);
        // 366 x 630 px outside, centred on the main window by that size. The offscreen frame (2 px each side)
        // leaves 626 px inside, one short of the span frame's 619 and its 8: the dialog grows by one.
        const QRect frame = window.frameGeometry();
        const QRect main_frame = main().window()->frameGeometry();
        EXPECT_EQ(frame.width(), 366);
        EXPECT_EQ(frame.height(), std::max(630, control("fra_spanbuck").geometry().bottom() + 1 + 8 +
                                                    frame.height() - client.height()));
        EXPECT_EQ(frame.topLeft(), main_frame.topLeft() + QPoint((main_frame.width() - 366) / 2,
                                                                 (main_frame.height() - 630) / 2));
        EXPECT_EQ(form.caption(), "Lateral torsional buckling parameters, member :    1");
        const int passes = recalculation_pass_count;
        click("Cmdok");
        EXPECT_EQ(recalculation_pass_count, passes);
    });
}

// Below a main window of 9000 twips, 0.85 of it (7650 twips, 510 px) would end above the span buttons
// (8536.25 + 750 twips down): the dialog grows to keep them and 120 twips below them in its client area.
TEST_F(BucklingDialogWindow, ShortMainWindowGrowsTheDialogToHoldTheSpanButtons)
{
    main().set_height(main_window_name, 9000);
    open_dialog([&] {
        EXPECT_NEAR(dialog().height(buckling_dialog_name), 7650, 0.01);
        QWidget& window = *dialog().window();
        EXPECT_TRUE(control("Optspanbuck_0").isVisible());
        EXPECT_GE(window.rect().height(), control("fra_spanbuck").geometry().bottom() + 1 + 8);
        EXPECT_TRUE(window.rect().contains(QRect(control("Cmdok").mapTo(&window, QPoint(0, 0)), control("Cmdok").size())));
        click("Cmdok");
    });
}

// Span 3 chosen by a click, then OK; the dialog opens again on span 1. One span shows only "1", five all five.
TEST_F(BucklingDialogWindow, SpanButtonsFollowTheBeamAndEveryOpeningStartsAtSpanOne)
{
    click_on_main("Optfelt_4");
    ASSERT_EQ(span_count, 5);
    open_dialog([&] {
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(control(Control_name("Optspanbuck", i)).isVisible()) << i;
        const int passes = recalculation_pass_count;
        click("Optspanbuck_2");
        EXPECT_EQ(buck_input_span, 3);
        EXPECT_EQ(dialog().caption(), "Lateral torsional buckling parameters, member :    3");
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        click("Cmdok");
    });
    open_dialog([&] {
        EXPECT_EQ(buck_input_span, 1);
        EXPECT_EQ(dialog().value("Optspanbuck_0"), -1);
        EXPECT_EQ(dialog().caption(), "Lateral torsional buckling parameters, member :    1");
        click("Cmdok");
    });

    click_on_main("Optfelt_0");
    ASSERT_EQ(span_count, 1);
    open_dialog([&] {
        EXPECT_TRUE(control("Optspanbuck_0").isVisible());
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(control(Control_name("Optspanbuck", i)).isVisible()) << i;
        click("Cmdok");
    });
}

// The general section loads at its centroid: after the activation its four load levels stay disabled and
// the typed distance hidden, also where the loaded span of the opening enabled them.
TEST_F(BucklingDialogWindow, GeneralSectionLeavesTheLoadLevelsDisabled)
{
    section_type = section_general;
    open_dialog([&] {
        for (const char* level : {"load1_level", "loadl2", "loadl3", "loadl4"})
            EXPECT_FALSE(control(level).isEnabled()) << level;
        EXPECT_FALSE(control("Txt_zdist").isVisible());
        click("Cmdok");
    });
}

// A message box of the dialog's own, once answered, gives the dialog back without activating it again: the
// span being worked on stays selected once the dialog is the active window again.
TEST_F(BucklingDialogWindow, ItsOwnMessageBoxClosingKeepsTheSpanShown)
{
    open_dialog([&] {
        click("Optspanbuck_1");
        ASSERT_EQ(buck_input_span, 2);
        {
            Answered_message_boxes boxes;
            Show_message(" 0.5 <= k  <= 2.0 ", "", Msg_icon::warning);
            ASSERT_EQ(boxes.texts.size(), 1u);
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == dialog().window(); }, 30000))
            << "the dialog was not the active window again within 30 s";
        EXPECT_EQ(buck_input_span, 2);
        EXPECT_EQ(dialog().value("Optspanbuck_1"), -1);
        EXPECT_EQ(dialog().caption(), "Lateral torsional buckling parameters, member :    2");
        click("Cmdok");
    });
}

TEST_F(BucklingDialogWindow, NorwegianCaptionNamesTheSpanClicked)
{
    Cmd_nor_Click();
    click_on_main("Optfelt_2");
    ASSERT_EQ(span_count, 3);
    open_dialog([&] {
        EXPECT_EQ(dialog().caption(), "Parametre for vippeberegning, felt :    1");
        EXPECT_EQ(dialog().text("Fra_lat_tor"), "Vippelengde");
        click("Optspanbuck_2");
        EXPECT_EQ(dialog().caption(), "Parametre for vippeberegning, felt :    3");
        click("Cmdok");
    });
}

// Typed factors of the top flange: "0" is shown while the list's lock is set, so its click handler (still
// the user's) would return at once; the lock is cleared after.
TEST_F(BucklingDialogWindow, TopListShowsZeroUnderItsLockForTypedFactors)
{
    // Span 1, shown at the opening, has two points in its list.
    ltb_restraints_top[1] = 2;
    c_typed_top[2] = true;
    ltb_restraints_top[2] = 3;
    open_dialog([&] {
        std::vector<bool> locked_at_clicks;
        ASSERT_EQ(dialog().list_index("cbo_top"), 2);
        Connect_click(control("cbo_top"), [&] { locked_at_clicks.push_back(cbo_top_locked); });
        click("Optspanbuck_1");
        EXPECT_EQ(dialog().list_index("cbo_top"), 0);
        EXPECT_EQ(qobject_cast<QComboBox*>(&control("cbo_top"))->currentText(), "0");
        EXPECT_EQ(locked_at_clicks, std::vector<bool>{true});
        EXPECT_FALSE(cbo_top_locked);
        click("Cmdok");
    });
}

// The picture buttons show their pictures, a click on a picture hides it; the C-factor picture widens the
// dialog, and hiding it leaves main width / 2.75 = 5585.45 twips.
TEST_F(BucklingDialogWindow, PictureButtonsAndClicksOnThePictures)
{
    open_dialog([&] {
        Qt_form& form = dialog();
        click("Cmd_picvipping");
        EXPECT_TRUE(control("picvipping").isVisible());
        // 0.3 x 9449.28 down, 0.15 x 5485.71 across.
        expect_at(control("picvipping"), 822.86, 2834.78, "picvipping");
        click("picvipping");
        EXPECT_FALSE(control("picvipping").isVisible());

        click("Cmd_pic_cvalues");
        EXPECT_TRUE(control("piccfactor").isVisible());
        EXPECT_NEAR(form.width(buckling_dialog_name), 10185.43, 0.01);
        EXPECT_EQ(form.window()->frameGeometry().width(), 679);  // 10185.43 / 15
        click("piccfactor");
        EXPECT_FALSE(control("piccfactor").isVisible());
        EXPECT_NEAR(form.width(buckling_dialog_name), 5585.45, 0.01);
        EXPECT_EQ(form.window()->frameGeometry().width(), 372);  // 5585.45 / 15
        click("Cmdok");
    });
}

// The three explanatory pictures, each shown by its button, are their drawings at the size of their boxes
// (made at 0 x 0 and sized at loading); the buckling lengths and the restraints again after the C-factor
// picture has widened the dialog.
TEST_F(BucklingDialogWindow, ExplanatoryPicturesAreDrawnAtTheirBoxesSize)
{
    open_dialog([&] {
        const auto show = [&](const char* button, const char* picture) {
            click(button);
            QCoreApplication::processEvents();
            Expect_registered_picture_shown(control(picture), picture);
        };
        show("Cmd_picvipping", "picvipping");
        click("picvipping");
        show("Cmd_restraint", "piclateralrestraint");
        click("piclateralrestraint");
        show("Cmd_pic_cvalues", "piccfactor");
        EXPECT_NEAR(dialog().width(buckling_dialog_name), 10185.43, 0.01);
        const QString file = QString("%1/zolm-ec3-buckling-moment-factors-picture.png").arg(ZOLM_TEST_BUILD_DIR);
        EXPECT_TRUE(dialog().window()->grab().save(file));
        show("Cmd_picvipping", "picvipping");
        click("picvipping");
        show("Cmd_restraint", "piclateralrestraint");
        click("piclateralrestraint");
        click("piccfactor");
        click("Cmdok");
    });
}

// A close request does what OK does, and Escape what the close box does: the dialog is unloaded, and no
// pass runs.
TEST_F(BucklingDialogWindow, EscapeAndACloseRequestCloseAsOkDoes)
{
    for (const bool by_escape : {false, true}) {
        open_dialog([&] {
            Qt_form& form = dialog();
            const int passes = recalculation_pass_count;
            click("Cmd_picvipping");
            if (by_escape)
                Key_into_window(*form.window(), Qt::Key_Escape);
            else
                EXPECT_FALSE(form.window()->close());
            QCoreApplication::processEvents();
            EXPECT_FALSE(Window_loaded(buckling_dialog_name)) << by_escape;
            EXPECT_EQ(recalculation_pass_count, passes) << by_escape;
        });
    }
}

// By keys alone: the dialog opens with the focus on its first control, top left, and Tab goes on in the
// screen's reading order, frame by frame from the top (the buckling lengths, the load level below them, the
// restraints, the moment factors and the external moment) to the last row, the span shown and OK, before it
// comes round. A group of options is one stop, on the one set (the arrow keys move within it). The example
// project: span 1 loaded, k 1.0 for both flanges, no restraints, no typed factors (the C boxes disabled),
// the top flange's load level, the moment by its sign.
TEST_F(BucklingDialogWindow, TabFollowsTheReadingOrderFrameByFrame)
{
    const std::vector<std::string> expected = {
        "latbuckl_bot_1", "latbuckl5_bot", "latbuckl_top_1", "latbuckl5_top", "Cmd_picvipping", "load1_level",
        "Cbo_bot", "Cmd_bot_novipp", "cbo_top", "Cmd_top_novipp", "Cmd_restraint", "Cfactor", "Cmd_pic_cvalues",
        "Opt_mom_1", "Optspanbuck_0", "Cmdok"};
    open_dialog([&] {
        Qt_form& form = dialog();
        QCoreApplication::processEvents();
        const int passes = recalculation_pass_count;
        std::vector<std::string> stops = {form.focused_control()};
        constexpr int more_than_the_dialog_has = 60;
        for (int i = 0; i < more_than_the_dialog_has; ++i) {
            Key_into_window(*form.window(), Qt::Key_Tab);
            if (form.focused_control() == stops.front())
                break;
            stops.push_back(form.focused_control());
        }
        EXPECT_EQ(stops, expected);
        EXPECT_EQ(recalculation_pass_count, passes) << "the focus moved, nothing was chosen";
        click("Cmdok");
    });
}

// Down on a flange's restraint list chooses the next count at once, each with its pass, and the focus stays
// in the list, so the next Down reaches it; the sketch shows the points.
TEST_F(BucklingDialogWindow, DownOnARestraintListKeepsTheFocusInIt)
{
    open_dialog([&] {
        Qt_form& form = dialog();
        for (const char* list : {"Cbo_bot", "cbo_top"}) {
            form.set_focus(list);
            const int passes = recalculation_pass_count;
            Key_into_window(*form.window(), Qt::Key_Down);
            EXPECT_EQ(form.focused_control(), list);
            Key_into_window(*form.window(), Qt::Key_Down);
            EXPECT_EQ(form.focused_control(), list);
            EXPECT_EQ(form.list_index(list), 2) << list;
            EXPECT_EQ(recalculation_pass_count, passes + 2) << list;
        }
        EXPECT_EQ(ltb_restraints_bot[1], 2);
        EXPECT_EQ(ltb_restraints_top[1], 2);
        click("Cmdok");
    });
}

// No caption of the dialog is cut, in either language: every option button's and check box's caption,
// wrapped at word boundaries beside its indicator, and every label's text (wrapped where the label wraps)
// fit the control's rectangle, by the metrics of the font it is drawn in.
TEST_F(BucklingDialogWindow, NoCaptionIsCut)
{
    const auto text_fits = [](const QWidget& control, const QString& text, const QRect& area, bool wrapped) {
        const QFontMetrics metrics = control.fontMetrics();
        if (!wrapped)
            return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                                  Qt::AlignLeft | Qt::TextWordWrap, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    const auto expect_every_caption_whole = [&](QWidget& window, const char* state) {
        QCoreApplication::processEvents();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            if (!button->isVisible() || button->text().isEmpty() || (!check && !qobject_cast<QRadioButton*>(button)))
                continue;
            const QStyle& style = *button->style();
            const int beside =
                style.pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                  button) +
                style.pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                  nullptr, button);
            const QRect area = button->rect().adjusted(beside, 0, 0, 0);
            EXPECT_TRUE(text_fits(*button, button->text(), area, true))
                << state << ": " << button->objectName().toStdString() << " \"" << button->text().toStdString()
                << "\" in " << area.width() << " x " << area.height() << " px";
        }
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            EXPECT_TRUE(text_fits(*label, label->text(), label->contentsRect(), label->wordWrap()))
                << state << ": " << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\" in " << label->contentsRect().width() << " x " << label->contentsRect().height() << " px";
        }
    };
    for (void (*language)() : {Cmd_eng_Click, Cmd_nor_Click}) {
        language();
        open_dialog([&] {
            QWidget& window = *dialog().window();
            expect_every_caption_whole(window, "opened");
            // Typed k and the typed load level show their boxes and labels.
            click("latbuckl5_bot");
            click("loadl4");
            expect_every_caption_whole(window, "typed k and level");
            // Continuously restrained flanges show their notes in place of the factors, a pass each.
            const int passes = recalculation_pass_count;
            click("Cmd_bot_novipp");
            click("Cmd_top_novipp");
            EXPECT_EQ(recalculation_pass_count, passes + 2);
            expect_every_caption_whole(window, "continuously restrained");
            click("Cmdok");
        });
    }
}

// Enter on the focused OK presses it.
TEST_F(BucklingDialogWindow, EnterOnOkClosesTheDialog)
{
    open_dialog([&] {
        dialog().set_focus("Cmdok");
        Key_into_window(*dialog().window(), Qt::Key_Return);
    });
}

// The dialog for the new project's two spans in both languages, for a person to look at.
TEST_F(BucklingDialogWindow, ScreenshotsOfBothLanguages)
{
    const struct {
        void (*button)();
        const char* language;
        const char* frame_caption;
    } languages[] = {{Cmd_nor_Click, "nor", "Vippelengde"}, {Cmd_eng_Click, "eng", "Lateral Torsional buckling length"}};
    for (const auto& l : languages) {
        l.button();
        open_dialog([&] {
            EXPECT_EQ(dialog().text("Fra_lat_tor"), l.frame_caption);
            EXPECT_TRUE(control("Optspanbuck_1").isVisible());
            EXPECT_FALSE(control("Optspanbuck_2").isVisible());
            QCoreApplication::processEvents();
            const QString file = QString("%1/zolm-ec3-buckling-dialog-%2.png").arg(ZOLM_TEST_BUILD_DIR, l.language);
            EXPECT_TRUE(dialog().window()->grab().save(file));
            click("Cmdok");
        });
    }
}
