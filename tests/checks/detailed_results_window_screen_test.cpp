// The detailed-results window on the real main window (offscreen), opened by the main window's button and
// used as a user does: span buttons clicked, the section changed through the icon button and its dialog,
// OK. Its layout in pixels, its captions in both languages, what it draws (a cantilever's held flange among
// it), the passes, and screenshots in the build folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <regex>
#include <string>

#include "analysis/recalculation.h"
#include "app/main_window_menus.h"
#include "checks/detailed_result_drawing.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window_on_screen.h"
#include "checks/measured_picture.h"
#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "dialogs/sections/table_pick_window.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_picture.h"
#include "platform/colors.h"
#include "platform/windows.h"
#include "report/built_in_cantilever.h"
#include "support/comma_system.h"
#include "support/frame_caption.h"
#include "support/legibility_projects.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/shown_whole.h"
#include "support/temp_config_folder.h"
#include "support/unknown_name_checks.h"

namespace {
class DetailedResultsScreen : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Register_profile_pictures();
        Register_table_pick_drawings();
        Register_table_pick_dialogs();
        Register_detailed_results_window();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Main_window_fixture::TearDown();
        // The other tests of the program meet the recorded windows.
        Register_qt_window(detailed_results_window_name, nullptr);
        for (const Table_pick_family& family : Table_pick_families())
            Register_qt_window(family.dialog, nullptr);
    }

    // The user opens the window with the main window's "Detailed results" and works in it.
    bool with_window(const std::function<void(Qt_form&)>& inside)
    {
        return While_modal_up(
            detailed_results_window_name, [this] { Click_through_window(*main().widget("cmd_detres")); }, inside);
    }

    static void click(Qt_form& f, const std::string& control)
    {
        QWidget* w = f.widget(control);
        ASSERT_NE(w, nullptr) << control;
        Click_through_window(*w);
        QCoreApplication::processEvents();
    }

    // The picture box's image.
    static QImage drawn(Qt_form& f)
    {
        return static_cast<Qt_picture*>(f.widget("Pic_detailed"))->pixmap().toImage();
    }

    // Span s (its button `index`) drawn on `picture`, cleared to the window's picture box, as the window draws
    // it: the utilisation table, then the detailed results.
    static void Draw_as_the_window(Measured_picture& picture, Qt_form& f, int s, int index)
    {
        Place_widget_twips(picture, 0, 0, f.width("Pic_detailed"), f.height("Pic_detailed"));
        picture.set_background(color_white);
        Show_usage_factor_table(picture, s);
        Show_detailed_result(picture, index);
    }

    // Span s drawn as the span button draws it on a picture box of the window's, cleared.
    static QImage span_drawn_alone(Qt_form& f, int s)
    {
        Qt_picture picture;
        Place_widget_twips(picture, 0, 0, f.width("Pic_detailed"), f.height("Pic_detailed"));
        picture.set_background(color_white);
        Show_usage_factor_table(picture, s);
        Show_detailed_result(picture, s - 1);
        return picture.pixmap().toImage();
    }

    static bool checked(Qt_form& f, int index)
    {
        return static_cast<QRadioButton*>(f.widget(Control_name("Optspandet", index)))->isChecked();
    }

    Temp_config_folder config;
};

struct Pixel_place {
    const char* control;
    double left, top;
};

// The places of the layout (twips, for the main window of 1024 x 741.12 pixels) in pixels of 15 twips:
// Pic_detailed 172.8 / 15, 146.742 / 15; the frames at 5382.703 / 15 = 358.85; in Fra_profil cmd_pic1a at
// 175 / 15, 240 / 15 and obeam at 1025 / 15, 480 / 15; in fraspanbuck the buttons at 175 + 675 i, top 420;
// cmd_ok at 7615.2 / 15, 5802.703 / 15, the hidden button at 9115.2 / 15.
const Pixel_place pixel_places[] = {
    {"Pic_detailed", 11.52, 9.783},    {"Fra_profil", 7.68, 358.847},    {"cmd_pic1a", 11.667, 16},
    {"obeam", 68.333, 32},             {"fraspanbuck", 247.68, 358.847}, {"Optspandet_0", 11.667, 28},
    {"Optspandet_1", 56.667, 28},      {"Optspandet_2", 101.667, 28},    {"Optspandet_3", 146.667, 28},
    {"Optspandet_4", 191.667, 28},     {"cmd_ok", 507.68, 386.847},      {"Cmd_usagebeam", 607.68, 386.847},
};
}

TEST_F(DetailedResultsScreen, LayoutInPixels)
{
    start_program_under("Euc");
    ASSERT_TRUE(with_window([this](Qt_form& f) {
        // 11520 x 7337.088 twips outside.
        const QSize outer = f.window()->frameGeometry().size();
        EXPECT_NEAR(outer.width(), 768, 1);
        EXPECT_NEAR(outer.height(), 489.1, 1);
        for (const Pixel_place& p : pixel_places) {
            QWidget* w = f.widget(p.control);
            ASSERT_NE(w, nullptr) << p.control;
            EXPECT_NEAR(w->x(), p.left, 1) << p.control;
            EXPECT_NEAR(w->y(), p.top, 1) << p.control;
        }
        EXPECT_TRUE(f.widget("Cmd_usagebeam")->isHidden());
        // A fixed window without minimise and maximise buttons, centred on the main window.
        const Qt::WindowFlags flags = f.window()->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QPoint centre = f.window()->frameGeometry().center();
        const QPoint owner = main().window()->frameGeometry().center();
        EXPECT_LE((centre - owner).manhattanLength(), 2);
        EXPECT_TRUE(Caption_shows_blue(*static_cast<QGroupBox*>(f.widget("Fra_profil"))));
        EXPECT_TRUE(Caption_shows_blue(*static_cast<QGroupBox*>(f.widget("fraspanbuck"))));
    }));
}

namespace {
struct Language_case {
    const char* label;
    const char* annex;  // the program started under it; its language follows
    const char* window;
    const char* span_frame;
    const char* profile_frame;
    const char* table_button;
};
void PrintTo(const Language_case& c, std::ostream* os)
{
    *os << c.label;
}
class DetailedResultsLanguage : public DetailedResultsScreen, public testing::WithParamInterface<Language_case> {};
}

// The default project has two spans: the buttons "1" and "2" alone, the window on span 1 with "1" chosen,
// the captions of the language, each shown whole by its control.
TEST_P(DetailedResultsLanguage, TwoSpansOpenOnSpanOneWithTheCaptionsOfTheLanguage)
{
    const Language_case& c = GetParam();
    start_program_under(c.annex);
    ASSERT_EQ(span_count, 2);
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        for (int i = 0; i < detailed_results_span_buttons; ++i) {
            EXPECT_EQ(f.widget(Control_name("Optspandet", i))->isVisible(), i < 2) << i;
            EXPECT_EQ(f.text(Control_name("Optspandet", i)), std::to_string(i + 1));
        }
        EXPECT_EQ(detres_span, 1);
        EXPECT_TRUE(checked(f, 0));
        EXPECT_EQ(f.caption(), c.window);
        EXPECT_EQ(f.text("fraspanbuck"), c.span_frame);
        EXPECT_EQ(f.text("Fra_profil"), c.profile_frame);
        EXPECT_EQ(f.text("Cmd_usagebeam"), c.table_button);
        EXPECT_EQ(f.text("obeam"), "HEA200");
        EXPECT_EQ(f.icon("cmd_pic1a"), "pic_hea");

        for (const char* frame : {"Fra_profil", "fraspanbuck"})
            EXPECT_TRUE(Frame_title_fits(*static_cast<QGroupBox*>(f.widget(frame)))) << frame;
        EXPECT_TRUE(Label_shows_whole(*static_cast<QLabel*>(f.widget("obeam"))));
        for (int i = 0; i < detailed_results_span_buttons; ++i) {
            QWidget* option = f.widget(Control_name("Optspandet", i));
            EXPECT_LE(option->sizeHint().width(), option->width()) << i;
        }
        // A button shows its caption whole with the margins of its frame.
        for (const char* button : {"cmd_ok", "Cmd_usagebeam"}) {
            auto* b = static_cast<QPushButton*>(f.widget(button));
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << button;
        }
    }));
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailedResultsLanguage,
                         testing::Values(Language_case{"english", "Euc", "Detailed results", "Span no.", "Profile",
                                                       "Usage factors along beam"},
                                         Language_case{"norwegian", "Nor", "Detaljerte resultater", "Felt nr.",
                                                       "Profil", "UF langs bjelke"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Choosing "2" clears the picture and draws span 2 alone, writes the description again, and leaves the
// window open and modal. The window reads results only: no pass.
TEST_F(DetailedResultsScreen, SpanTwoRedrawsThePictureInTheOpenWindow)
{
    start_program_under("Euc");
    const int passes = recalculation_pass_count;
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        f.set_text("obeam", "");
        click(f, "Optspandet_1");
        EXPECT_EQ(detres_span, 2);
        EXPECT_TRUE(checked(f, 1));
        EXPECT_FALSE(checked(f, 0));
        EXPECT_EQ(drawn(f), span_drawn_alone(f, 2));
        EXPECT_NE(drawn(f), span_drawn_alone(f, 1));
        EXPECT_EQ(f.text("obeam"), "HEA200");
        EXPECT_TRUE(f.window()->isVisible());
        EXPECT_TRUE(f.window()->isModal());
        EXPECT_TRUE(f.window()->isActiveWindow());
    }));
    EXPECT_EQ(recalculation_pass_count, passes);
}

// Closed on span 2 with OK, the window opens afresh on span 1 from the main window.
TEST_F(DetailedResultsScreen, ReopenedOnSpanOneAfterSpanTwo)
{
    start_program_under("Euc");
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        click(f, "Optspandet_1");
        click(f, "cmd_ok");
        EXPECT_FALSE(Window_loaded(detailed_results_window_name));
    }));
    ASSERT_EQ(detres_span, 2);
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        EXPECT_EQ(detres_span, 1);
        EXPECT_TRUE(checked(f, 0));
        EXPECT_FALSE(checked(f, 1));
        // Span 1 alone: drawn by the button's selection and once more at the same places.
        EXPECT_EQ(drawn(f), span_drawn_alone(f, 1));
        EXPECT_TRUE(f.window()->isModal());
    }));
}

// The section changed through the icon: with an IPE 240 current, the icon opens p04; IPE 300 picked there and
// OK pressed, the window is still open on span 2 with the IPE's icon, its description and its results.
// Span 2 of the default project: hogging at the middle support w L^2 / 8 = 6.9 x 25 / 8 = 21.5625 kNm (6.9
// kN/m = 1.35 x 2 + 1.05 x 4, no self-weight); IPE 300 in S355 is class 1 (flange (150 - 7.1 - 2 x 15) / 2 /
// 10.7 = 5.3 < 9 eps = 7.3, web 248.6 / 7.1 = 35 < 72 eps = 58.6), Wpl,y = 628.4 cm3 (published), My,Rd =
// 628.4e3 x 355 / 1.0 = 223.1 kNm.
TEST_F(DetailedResultsScreen, SectionChangedThroughTheIconRedrawsTheSameSpan)
{
    start_program_under("Euc");
    section_type = section_ipe;
    row_ipe = 8;  // IPE 240
    Recalculate_all();
    ASSERT_EQ(sec_caption, "IPE240");
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        EXPECT_EQ(f.icon("cmd_pic1a"), "pic_ipe");
        click(f, "Optspandet_1");
        ASSERT_EQ(f.text("obeam"), "IPE240");
        const int passes = recalculation_pass_count;

        const bool dialog_up = While_modal_up("p04", [&] { click(f, "cmd_pic1a"); }, [&](Qt_form& p04) {
            auto* list = static_cast<QComboBox*>(p04.widget("Cbo"));
            const int ipe_300 = list->findText("IPE300");
            ASSERT_GE(ipe_300, 0);
            list->showPopup();
            QCoreApplication::processEvents();
            QAbstractItemView* view = list->view();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(ipe_300, 0)).center());
            QCoreApplication::processEvents();
            ASSERT_EQ(list->currentIndex(), ipe_300);
            click(p04, "Command1");
        });
        EXPECT_TRUE(dialog_up);
        // The dialog's activation and the pick each ran one pass; this window none.
        EXPECT_EQ(recalculation_pass_count, passes + 2);
        EXPECT_FALSE(Window_loaded("p04") && Window("p04").window_visible());

        ASSERT_TRUE(Window_loaded(detailed_results_window_name));
        EXPECT_TRUE(f.window()->isVisible());
        EXPECT_TRUE(f.window()->isModal());
        EXPECT_EQ(detres_span, 2);
        EXPECT_TRUE(checked(f, 1));
        EXPECT_EQ(f.icon("cmd_pic1a"), "pic_ipe");
        EXPECT_EQ(f.text("obeam"), "IPE300");
        EXPECT_EQ(detres_mpos_line.values.rfind("21.6 / 223.1", 0), 0u) << detres_mpos_line.values;
        EXPECT_EQ(drawn(f), span_drawn_alone(f, 2));
    }));
    EXPECT_EQ(section_type, section_ipe);
    EXPECT_EQ(sec_caption, "IPE300");
}

namespace {
// Span 1 of the default project with an IPE 80 in S355 (its row 0), the window opened in the program's
// language and then in the other one. The hogging moment over the middle support, 6.9 x 5^2 / 8 = 21.56
// kNm under "Euc", and the sagging 9 / 128 x 6.9 x 25 = 12.13 kNm against My,Rd = Wpl,y fy = 23.2e3 x 355 =
// 8.24 kNm (published Wpl,y) fail, under "Nor" more so; the shear 5 / 8 x 6.9 x 5 = 21.6 kN against
// Vpl,z,Rd = 3.58e2 x 355 / sqrt 3 = 73.4 kN (published Av,z) passes (27 kN under "Nor"). The failing
// criterion reads ">= 1.0", the width of "<  1.0", the passing one "<  1.0", each with the system's decimal
// mark `mark`, in either language.
class DetailedResultsCriteria : public DetailedResultsScreen {
protected:
    void expect_criteria_in_both_languages(const char* annex, char mark)
    {
        start_program_under(annex);
        section_type = section_ipe;
        row_ipe = 0;
        Recalculate_all();
        ASSERT_EQ(sec_caption, "IPE80");
        const std::string limit = std::string("1") + mark + "0";
        for (int shown = 0; shown < 2; ++shown) {
            if (shown == 1)
                language_code == "Eng" ? Cmd_nor_Click() : Cmd_eng_Click();
            SCOPED_TRACE(language_code);
            ASSERT_TRUE(with_window([&](Qt_form&) {
                EXPECT_EQ(detres_mpos_line.clause, "        >= " + limit + "  ( Ch. 6.2.5)    ");
                EXPECT_EQ(detres_mneg_line.clause, "        >= " + limit + "  ( Ch. 6.2.5)    ");
                EXPECT_EQ(detres_shear_line.clause, "        <  " + limit + "  ( Ch. 6.2.6 )   ");
                EXPECT_EQ(detres_mpos_line.colour, color_dark_red);
                EXPECT_EQ(detres_shear_line.colour, color_green);
            }));
        }
    }
};
class DetailedResultsCriteriaOnCommaSystem : public On_comma_system<DetailedResultsCriteria> {};
}

TEST_F(DetailedResultsCriteria, FailingCriterionReadsAtLeastOneInBothLanguages)
{
    expect_criteria_in_both_languages("Euc", '.');
}

TEST_F(DetailedResultsCriteriaOnCommaSystem, FailingCriterionWithTheSystemsComma)
{
    expect_criteria_in_both_languages("Nor", ',');
}

namespace {
class DetailedResultsSegments : public DetailedResultsScreen, public testing::WithParamInterface<const char*> {};
}

// Five spans of 4, 5, 3, 6 and 2 m with six restraint points on each flange of spans 2, 3 and 4: span 2's
// flange lines end with their governing segments, drawn in the window as its span button draws them. Each
// ends "at segment N", N one of the span's seven segments, its ink wholly left of the table's rules at x 66;
// no text reaches over those rules, and the table's first column holds only positions within the 5 m span
// (its segment number once stood on that column, reading "at segment 43.100" beside the row of 3.100 m).
TEST_P(DetailedResultsSegments, SegmentNumbersStandApartFromTheTable)
{
    const std::string language = GetParam();
    start_program_under("Euc");
    const int passes_before = recalculation_pass_count;
    Enter_afresh(Enter_five_spans_restrained_middle);
    Recalculate_all();
    if (language == "Nor")
        Cmd_nor_Click();
    ASSERT_EQ(language_code, language);
    EXPECT_EQ(recalculation_pass_count - passes_before, language == "Nor" ? 2 : 1);
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        click(f, "Optspandet_1");
        Measured_picture picture;
        Draw_as_the_window(picture, f, 2, 1);
        ASSERT_EQ(drawn(f), picture.pixmap().toImage()) << "the window shows span 2 as drawn here";
        EXPECT_TRUE(drawn(f).save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-detailed-results-segments-" +
                                  QString::fromStdString(language) + ".png"));

        // The table's rules start at x 66 and its positions at 67, its utilisations at 76: in pixels.
        const double per_unit = picture.width() / picture.scale_width();
        const double rules = 66 * per_unit, positions_end = 76 * per_unit;
        int segments = 0, positions = 0;
        const std::regex segment_end("at segment ([0-9]+)$");
        const std::regex position("[0-9]+[.,][0-9]{3}");
        for (const Measured_picture::Drawn& d : picture.drawn) {
            std::smatch m;
            if (std::regex_search(d.text, m, segment_end)) {
                ++segments;
                const int n = std::stoi(m[1]);
                EXPECT_TRUE(n >= 1 && n <= 7) << "\"" << d.text << "\" names no segment of span 2";
                EXPECT_LT(d.ink.right(), rules) << "\"" << d.text << "\" reaches the table";
            }
            EXPECT_FALSE(d.ink.left() < rules && d.ink.right() > rules) << "\"" << d.text << "\" runs over the rules";
            if (d.ink.left() >= rules && d.ink.right() <= positions_end && d.ink.top() > 2.1 * picture.height() /
                                                                                           picture.scale_height()) {
                ++positions;
                EXPECT_TRUE(std::regex_match(d.text, position)) << "\"" << d.text << "\" in the column of positions";
                std::string point = d.text;
                std::replace(point.begin(), point.end(), ',', '.');
                const double x = std::stod(point);
                EXPECT_TRUE(x >= 0 && x <= 5) << "\"" << d.text << "\" lies outside the 5 m span";
            }
        }
        EXPECT_EQ(segments, 2) << "both flanges' lines with their segments";
        EXPECT_EQ(positions, 27) << "the table's rows";
    }));
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailedResultsSegments, testing::Values("Eng", "Nor"),
                         [](const auto& info) { return std::string(info.param); });

namespace {
class DetailedResultsHeldCantilever : public DetailedResultsScreen,
                                      public testing::WithParamInterface<Held_cantilever_case> {};

// The loads of the project before cleared, as the load dialogs on screen keep their rows.
void Clear_all_loads()
{
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    load_input_error = false;
}
}

// The held cantilever entered afresh and checked, in the window's language: its detailed results show the
// bottom flange's line with the cantilever's figures and criterion, drawn in the window as its span button
// draws it, no segment and no sentence of a flange left unchecked; the window runs no pass and names no
// control or window outside the tables. The window was opened before on a 6 m span lifted by 10 kN/m, its
// compressed bottom flange held at 2 points and checked in segments, whose line kept its segment for the next
// drawing. A screenshot of each goes to the build folder.
TEST_P(DetailedResultsHeldCantilever, BottomFlangeLineWithoutSegment)
{
    const Held_cantilever_case& c = GetParam();
    Expected_unknown_names unknown;
    start_program_under("Euc");
    Clear_all_loads();
    Start_whole_beam({6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "-10");
    ltb_restraints_bot[1] = 2;
    Recalculate_all();
    ASSERT_TRUE(with_window([](Qt_form&) {
        ASSERT_EQ(detres_ltb_bot_line.position_label, "at segment ");
        ASSERT_FALSE(detres_ltb_bot_line.position.empty());
    }));

    Clear_all_loads();
    Held_built_in_cantilever(c);
    const int passes_before = recalculation_pass_count;
    Recalculate_all();
    const bool norwegian = c.language == std::string("Nor");
    if (norwegian)
        Cmd_nor_Click();
    ASSERT_EQ(language_code, c.language);
    EXPECT_EQ(recalculation_pass_count - passes_before, norwegian ? 2 : 1);
    const int passes = recalculation_pass_count;
    ASSERT_TRUE(with_window([&](Qt_form& f) {
        EXPECT_EQ(detres_span, 1);
        EXPECT_TRUE(checked(f, 0));
        Measured_picture picture;
        Draw_as_the_window(picture, f, 1, 0);
        ASSERT_EQ(drawn(f), picture.pixmap().toImage()) << "the window shows span 1 as drawn here";
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                            "/zolm-ec3-detailed-results-held-cantilever-" + c.name + ".png"));

        const std::string line = "IR  = My,Ed / Mb,Rd     =      " + std::string(c.values) + "      =    ";
        int found = 0;
        for (size_t i = 0; i < picture.drawn.size(); ++i) {
            const std::string& text = picture.drawn[i].text;
            for (const char* absent : {"segment", "N/A", "continuously", "kontinuerlig"})
                EXPECT_EQ(text.find(absent), std::string::npos) << "\"" << text << "\"";
            if (text != line)
                continue;
            ++found;
            ASSERT_GE(i, 1u);
            ASSERT_LT(i + 2, picture.drawn.size());
            EXPECT_EQ(picture.drawn[i - 1].text, norwegian ? "Bunn flens: " : "Bottom flange: ");
            EXPECT_EQ(picture.drawn[i + 1].text, "0.95");
            EXPECT_EQ(picture.drawn[i + 2].text, "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )");
        }
        EXPECT_EQ(found, 1) << "the bottom flange's line " << line;
        EXPECT_EQ(detres_ltb_bot_line.values, std::string(c.values) + "      =    ");
    }));
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_EQ(unknown.seen(), std::vector<Unknown_name>{});
}

INSTANTIATE_TEST_SUITE_P(Holds, DetailedResultsHeldCantilever, testing::ValuesIn(Held_cantilever_cases()),
                         Held_cantilever_case_name);

TEST_F(DetailedResultsScreen, ScreenshotOfSpanOneOfTheDefaultProject)
{
    start_program_under("Euc");
    ASSERT_TRUE(with_window([](Qt_form& f) {
        QCoreApplication::processEvents();
        const QString file = QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-detailed-results-window.png";
        EXPECT_TRUE(f.window()->grab().save(file)) << file.toStdString();
    }));
}
