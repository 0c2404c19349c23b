// The detailed results drawn with the real fonts on a picture box of the results window's size (offscreen):
// the ink of no text runs into another's, measured as the box draws its glyphs, for the widest figures and
// texts a span can show, and span 1 of the default project as a screenshot.
#include <gtest/gtest.h>

#include <QRectF>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "checks/detailed_result_drawing.h"
#include "checks/detailed_results_fixture.h"
#include "checks/measured_picture.h"
#include "model/model.h"
#include "platform/qt/qt_painted_picture.h"
#include "platform/qt/qt_picture.h"
#include "report/built_in_cantilever.h"
#include "support/temp_config_folder.h"

namespace {

// The picture of the results window: 0.96 x 0.75 of the main window's 1024 pixels across, 0.7 x 0.66 of
// its 741.12 pixels down.
const QSize results_picture_size(737, 342);

void Draw_span(Measured_picture& picture, int s)
{
    picture.resize(results_picture_size);
    picture.set_background(color_white);
    Show_usage_factor_table(picture, s);
    Show_detailed_result(picture, s - 1);
}

// Every pair of texts whose ink overlaps, and every text whose ink leaves the picture.
std::vector<std::string> Crowded_texts(const Measured_picture& picture)
{
    std::vector<std::string> found;
    const QRectF inside(QPointF(0, 0), QSizeF(results_picture_size));
    for (size_t i = 0; i < picture.drawn.size(); ++i) {
        const Measured_picture::Drawn& a = picture.drawn[i];
        if (!inside.contains(a.ink))
            found.push_back("\"" + a.text + "\" leaves the picture");
        for (size_t j = i + 1; j < picture.drawn.size(); ++j)
            if (a.ink.intersects(picture.drawn[j].ink))
                found.push_back("\"" + a.text + "\" and \"" + picture.drawn[j].text + "\"");
    }
    return found;
}

std::string Screenshot_path(const std::string& name)
{
    return std::string(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-detailed-results-" + name + ".png";
}

struct Widest_case {
    const char* label;
    const char* language;
    bool reduced;
    bool not_verifiable;
};
void PrintTo(const Widest_case& c, std::ostream* os)
{
    *os << c.label;
}

class Detailed_result_fonts : public testing::TestWithParam<Widest_case> {};

}

// The widest a line gets: figures of four digits before the decimal mark, a utilisation of two, restraint
// points on both flanges with segment 7 (six points); in the table x 99.999 and utilisations 99.99.
TEST_P(Detailed_result_fonts, NoTextRunsIntoAnother)
{
    const Widest_case& c = GetParam();
    language_code = c.language;
    span_count = 1;
    ltb_check_off = false;
    Set_span_points(1, 5);
    const Section_figures widest{9999.9f, 9999.9f, 99.99f, 21, c.reduced};
    Set_positive_moment(1, 1, widest);
    Set_negative_moment(1, 1, widest);
    Set_shear(1, 1, widest);
    ltb_restraints_top[1] = 6;
    ltb_restraints_bot[1] = 6;
    Set_top_flange(1, 1, {9999.9f, 9999.9f, 99.99f, 7});
    Set_bottom_flange(1, 1, {9999.9f, 9999.9f, 99.99f, 7});
    span_not_verifiable[1] = c.not_verifiable;
    for (int p = 1; p <= 51; ++p) {
        calc_point_x[1][p] = 99.999f;
        uf_m_along[1][p] = 99.99f;
        uf_v_along[1][p] = 99.99f;
    }

    Measured_picture picture;
    Draw_span(picture, 1);

    EXPECT_EQ(Crowded_texts(picture), std::vector<std::string>{});
    // Table and result lines both drawn: 6 + 27 x 3 and 24 texts.
    EXPECT_EQ(picture.drawn.size(), c.not_verifiable ? 6u + 81 + 19 : 6u + 81 + 24);
    ASSERT_TRUE(picture.pixmap().save(QString::fromStdString(Screenshot_path(std::string("widest-") + c.label))));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Detailed_result_fonts,
    testing::Values(Widest_case{"english", "Eng", false, false}, Widest_case{"english_reduced", "Eng", true, false},
                    Widest_case{"norwegian", "Nor", false, false},
                    Widest_case{"norwegian_not_verifiable", "Nor", false, true}),
    [](const testing::TestParamInfo<Widest_case>& info) { return std::string(info.param.label); });

TEST(DetailedResultWindowDrawing, DefaultProjectSpanOne)
{
    const Temp_config_folder config;
    Main_form_load();
    Measured_picture picture;
    Draw_span(picture, 1);
    EXPECT_EQ(Crowded_texts(picture), std::vector<std::string>{});
    ASSERT_EQ(picture.drawn.size(), 6u + 81 + 17);
    ASSERT_TRUE(picture.pixmap().save(QString::fromStdString(Screenshot_path("default-project-span-1"))));
}

// The built-in cantilever's root statement below its flange lines, drawn in the real fonts: its lines keep
// clear of the table and of each other in both languages, and together they are the whole statement.
TEST(DetailedResultWindowDrawing, CantileverRootNoteKeepsClearOfTheTable)
{
    for (const auto& [language, note] : {std::pair{"Eng", cantilever_note_english},
                                         std::pair{"Nor", cantilever_note_norwegian}}) {
        model_reset();
        Built_in_cantilever();
        Recalculate_whole_beam();
        language_code = language;
        Measured_picture picture;
        Draw_span(picture, 1);
        EXPECT_EQ(Crowded_texts(picture), std::vector<std::string>{}) << language;
        std::string shown;
        for (const Measured_picture::Drawn& d : picture.drawn)
            if (d.text.size() > 3 && std::string(note).find(d.text) != std::string::npos)
                shown += (shown.empty() ? "" : " ") + d.text;
        EXPECT_EQ(shown, note) << language;
        ASSERT_TRUE(picture.pixmap().save(
            QString::fromStdString(Screenshot_path(std::string("cantilever-") + language))));
    }
}
