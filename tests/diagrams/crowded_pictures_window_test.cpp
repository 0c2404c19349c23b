// The main window's pictures of crowded projects entered afresh, drawn at the pictures' size in the screen's
// own font as two layers (lines, texts) and whole into the build folder: a label stands in its own diagram's
// picture, every span's extremes are drawn there or named, a cantilever's tip deflection stands over its own
// span, the lists of labels left out name each value with its kind and the sign the load tables show and none
// that is drawn, a count names the kinds it stands for, no label stands on the caption's row, and the figures
// of two labels one over the other keep a row of background between them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "diagrams/result_diagrams.h"
#include "input/load_case_reading.h"
#include "model/load_names.h"
#include "model/model.h"
#include "support/governing_labels.h"
#include "support/layer_picture.h"
#include "support/legibility_projects.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class CrowdedPictures : public Main_window_fixture {
protected:
    // The project entered afresh on the main window after start-up, and recalculated.
    void enter(void (*project)())
    {
        Main_form_load();
        QCoreApplication::processEvents();
        passes_before = recalculation_pass_count;
        Enter_afresh(project);
        Recalculate_all();
        ASSERT_TRUE(results_current);
    }
    QSize size_of(const char* picture) { return main().widget(picture)->size(); }

    Temp_config_folder config;
    int passes_before = 0;
};

// A picture's texts, and the ink of its texts and of its lines apart, in pixels.
struct Picture_layers {
    std::vector<Layer_picture::Text> texts;
    QImage text_ink, line_ink;

    // The texts whose words, blanks trimmed, are `text`.
    std::vector<Layer_picture::Text> reading(const std::string& text) const
    {
        std::vector<Layer_picture::Text> found;
        for (const Layer_picture::Text& t : texts)
            if (std::regex_replace(t.text, std::regex("^ +| +$"), "") == text)
                found.push_back(t);
        return found;
    }
    // The lines of the list of labels left out.
    std::vector<std::string> list() const
    {
        std::vector<std::string> lines;
        for (const Layer_picture::Text& t : texts)
            if (In_left_out_list(t.text))
                lines.push_back(t.text);
        return lines;
    }
};

// A load picture of the main window drawn as its two layers, and whole into the build folder under `file`.
Picture_layers load_picture(QSize size, Load_case load_case, const std::string& file)
{
    Layer_picture lines(size, Layer_picture::Layer::lines), texts(size, Layer_picture::Layer::texts);
    Draw_load_case_picture(lines, load_case);
    Draw_load_case_picture(texts, load_case);
    Qt_pixmap_picture whole(size, 1);
    Draw_load_case_picture(whole, load_case);
    EXPECT_TRUE(whole.pixmap().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + QString::fromStdString(file) + ".png"));
    return {texts.texts, texts.pixmap().toImage(), lines.pixmap().toImage()};
}

// The deflection picture of the main window drawn as its two layers, and whole into the build folder.
Picture_layers deflection_picture(QSize moment_size, QSize deflection_size, const std::string& file)
{
    using Layer = Layer_picture::Layer;
    Layer_picture moment_lines(moment_size, Layer::lines), deflection_lines(deflection_size, Layer::lines);
    Layer_picture moment_texts(moment_size, Layer::texts), deflection_texts(deflection_size, Layer::texts);
    Draw_result_diagrams(moment_lines, deflection_lines);
    Draw_result_diagrams(moment_texts, deflection_texts);
    Qt_pixmap_picture moment(moment_size, 1), deflection(deflection_size, 1);
    Draw_result_diagrams(moment, deflection);
    EXPECT_TRUE(deflection.pixmap().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + QString::fromStdString(file) +
                                         ".png"));
    return {deflection_texts.texts, deflection_texts.pixmap().toImage(), deflection_lines.pixmap().toImage()};
}

// The main window's moment and shear picture drawn as its texts' layer, and whole into the build folder.
Picture_layers moment_shear_picture(QSize moment_size, QSize deflection_size, const std::string& file)
{
    using Layer = Layer_picture::Layer;
    Layer_picture moment_texts(moment_size, Layer::texts), deflection_texts(deflection_size, Layer::texts);
    Draw_result_diagrams(moment_texts, deflection_texts);
    Qt_pixmap_picture moment(moment_size, 1), deflection(deflection_size, 1);
    Draw_result_diagrams(moment, deflection);
    EXPECT_TRUE(
        moment.pixmap().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-" + QString::fromStdString(file) + ".png"));
    return {moment_texts.texts, moment_texts.pixmap().toImage(), {}};
}

// A text's box as measured, without the pixel the recording adds on every side.
QRect measured(const Layer_picture::Text& t)
{
    return t.box.adjusted(1, 1, -1, -1);
}
}

// Five spans of 3, 6, 2, 6 and 2.5 m with a free end: the tip deflection of the 2.5 m cantilever, whose ratio
// L / 37 fails, stands over the cantilever, reaching into the 6 m span before it by no more than the part of
// it the cantilever's width does not hold. The spans share the picture between margins of 2 % in proportion
// to their lengths.
TEST_F(CrowdedPictures, ATipDeflectionStandsOverItsOwnSpan)
{
    enter(Enter_five_spans_long_tip);
    const Governing_texts governing = Governing_texts_of_envelopes();
    const std::string tip = governing.deflection[2], ratio = governing.deflection[3];
    ASSERT_EQ(tip, "-68.3");
    ASSERT_EQ(ratio, "37");
    const Picture_layers picture =
        deflection_picture(size_of("Picresult"), size_of("Picdisp"), "Picdisp-five-long-tip");
    const std::vector<Layer_picture::Text> value = picture.reading(tip), ratio_text = picture.reading(ratio);
    ASSERT_EQ(value.size(), 1u) << "the tip's deflection is shown";
    ASSERT_EQ(ratio_text.size(), 1u) << "with its ratio";
    const double width = picture.text_ink.width();
    const double span_left = (2 + 96 * 17.0 / 19.5) / 100 * width, span_right = 0.98 * width;
    const double left = measured(value.front()).left(), right = measured(ratio_text.front()).right() + 1;
    const double beyond = std::max(0.0, (right - left) - (span_right - span_left));
    // A pixel either way for the text's rounding to whole pixels.
    EXPECT_GE(left, span_left - beyond - 1) << "the label begins " << span_left - left << " px inside span 4";
    EXPECT_LE(right, span_right + beyond + 1);
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// A 4 m span built in at its start under a couple of -50 kNm at its free end: the moment, -1.35 x 50 = -67.5
// kNm all along the span, lies on the lower edge of its picture (its largest value 20 units under its axis at
// 75, its support ticks ending there at 55), over the shear's picture (axis 29, ticks up to 49) in the same box;
// the two meet halfway, at 52. The moment's value stands on the inner side of its curve, above it, inside the
// moment's picture; the shear is zero, and nothing stands in its picture. In both languages.
TEST_F(CrowdedPictures, ALabelStandsInsideItsOwnPicture)
{
    enter(Enter_cantilever_under_a_tip_couple);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QSize size = size_of("Picresult");
        const Picture_layers picture =
            moment_shear_picture(size, size_of("Picdisp"), std::string("Picresult-tip-couple-") + language);
        const std::vector<Layer_picture::Text> value = picture.reading("-67.5");
        ASSERT_EQ(value.size(), 1u) << "the moment is shown once";
        const double curve = size.height() * (1 - 0.55), border = size.height() * (1 - 0.52);
        EXPECT_LE(measured(value.front()).bottom() + 1, curve) << "above its curve";
        EXPECT_GE(measured(value.front()).top(), 0) << "inside the picture";
        for (const Layer_picture::Text& t : picture.texts)
            EXPECT_LE(measured(t).bottom() + 1, border) << "\"" << t.text << "\" stands in the shear's picture";
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// Three spans of 2 m with loads of both signs close together: the lists of the load pictures name every value
// they leave out with its kind and with its sign as the load tables show it (an upward point load of 12 kN is
// -12.0, a trapezoid from -5 to -1 kN/m ends at -1.00), each line of a list under the first, one line lower
// than the one before (a pixel either way for the rounding of each line to whole pixels). In both languages,
// on a system whose decimal mark is a point.
TEST_F(CrowdedPictures, ListsNameEachValueWithItsKindAndSign)
{
    enter(Enter_three_spans_both_signs);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const bool norwegian = language_code == "Nor";
        const Picture_layers q1 = load_picture(size_of("Picnyttelast"), Load_case::q1,
                                               std::string("Picnyttelast-both-signs-") + language);
        std::string list;
        for (const std::string& line : q1.list())
            list += line + "\n";
        EXPECT_NE(list.find(norwegian ? "Punkt laster felt 2: -12.0" : "Point loads span 2: -12.0"), std::string::npos)
            << list;
        EXPECT_NE(list.find(norwegian ? "Trapes laster felt 2: -1.00" : "Trapezoidal loads span 2: -1.00"),
                  std::string::npos)
            << list;
        for (const Picture_layers& picture :
             {q1, load_picture(size_of("Picegenlast"), Load_case::g, std::string("Picegenlast-both-signs-") + language)}) {
            std::vector<QRect> lines;
            for (const Layer_picture::Text& t : picture.texts)
                if (In_left_out_list(t.text))
                    lines.push_back(measured(t));
            for (size_t i = 1; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].left(), lines[0].left()) << "line " << i + 1 << " of the list";
                EXPECT_NEAR(lines[i].top() - lines[i - 1].top(), lines[0].height(), 1) << "line " << i + 1 << " of the list";
            }
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// Ten G point loads of 10 to 19 kN 0.1 m apart: the English list, which cannot name them all, counts the rest
// as point loads; the Norwegian one, whose words are shorter, where it counts, too.
TEST_F(CrowdedPictures, ACountNamesTheKindsItStandsFor)
{
    enter(Enter_crowded_rows);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const bool norwegian = language_code == "Nor";
        const Picture_layers g = load_picture(size_of("Picegenlast"), Load_case::g,
                                              std::string("Picegenlast-crowded-count-") + language);
        const std::vector<std::string> list = g.list();
        ASSERT_FALSE(list.empty());
        const bool counts = std::regex_search(list.back(), std::regex("\\+[0-9]"));
        EXPECT_TRUE(counts || norwegian) << list.back();
        if (counts) {
            EXPECT_TRUE(std::regex_search(list.back(), std::regex(norwegian ? "\\+[1-9][0-9]* punkt laster? ikke vist$"
                                                                            : "\\+[1-9][0-9]* point loads? not shown$")))
                << list.back();
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// The G picture of the three 2 m spans, whose moments of 3 kNm in span 3 stand close under its caption: no value
// stands on the caption's row ("ULS: Eq. 6.10a: 1.35 3.00" read as one line); the figures of every value lie
// wholly below those of the caption.
TEST_F(CrowdedPictures, NoValueStandsOnTheCaptionsRow)
{
    enter(Enter_three_spans_both_signs);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const Picture_layers g = load_picture(size_of("Picegenlast"), Load_case::g,
                                              std::string("Picegenlast-caption-row-") + language);
        const std::vector<Layer_picture::Text> factor = g.reading("1.35");
        ASSERT_EQ(factor.size(), 1u) << "the ultimate factor of the caption";
        const auto figures_bottom = [](const QRect& box) {
            return box.top() + figures_bottom_share * box.height();
        };
        const auto figures_top = [](const QRect& box) { return box.top() + figures_top_share * box.height(); };
        const double caption_bottom = figures_bottom(measured(factor.front()));
        int values = 0;
        for (const Layer_picture::Text& t : g.texts) {
            if (!std::regex_match(t.text, std::regex(" *-?[0-9]+[.,][0-9]+ *")) ||
                measured(t).top() <= measured(factor.front()).top())
                continue;
            ++values;
            EXPECT_GT(figures_top(measured(t)), caption_bottom) << "\"" << t.text << "\" shares the caption's row";
        }
        EXPECT_GE(values, 10);
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

// Three short spans: the G moment of -1.5 kNm at 0.35 m of span 2 and the point load of 3 kN at the same place.
// Where the value of one stands over the other's, a row of background parts their figures (glyphs that touch
// read as one figure): in the columns both texts take, the ink of the two runs apart.
TEST_F(CrowdedPictures, FiguresOneOverTheOtherKeepABlankRow)
{
    enter(Enter_short_three_spans);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const Picture_layers g = load_picture(size_of("Picegenlast"), Load_case::g,
                                              std::string("Picegenlast-blank-row-") + language);
        const std::vector<Layer_picture::Text> moment = g.reading("1.50");
        const std::vector<Layer_picture::Text> point = g.reading("3.0");
        ASSERT_EQ(moment.size(), 1u) << "the moment's value is shown";
        ASSERT_EQ(point.size(), 1u) << "the point load's value is shown";
        const QRect a = moment.front().box, b = point.front().box;
        // Both texts' columns, a column more either way for glyphs that meet corner to corner.
        const int from = std::max(a.left(), b.left()) - 1, to = std::min(a.right(), b.right()) + 1;
        if (from > to)
            continue;
        // Every row from the higher text's top to the lower one's bottom that holds ink in those columns: the ink
        // of the two texts must leave a row between them.
        std::vector<int> inked;
        for (int y = std::min(a.top(), b.top()); y <= std::max(a.bottom(), b.bottom()); ++y)
            for (int x = from; x <= to; ++x)
                if (Ink_at(g.text_ink, x, y)) {
                    inked.push_back(y);
                    break;
                }
        ASSERT_FALSE(inked.empty());
        bool parted = false;
        for (size_t i = 1; i < inked.size(); ++i)
            parted = parted || inked[i] > inked[i - 1] + 1;
        EXPECT_TRUE(parted) << "\"" << moment.front().text << "\" at row " << a.top() << " and \"" << point.front().text
                            << "\" at row " << b.top() << " touch";
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

namespace {
// A G load as the load table shows it.
struct Table_load {
    Load_kind kind;
    int span;
    std::string value;
};

// The G loads of the three 2 m spans with loads of both signs.
const std::vector<Table_load> three_spans_g_loads = {
    {Load_kind::uniform, 1, "4.00"},    {Load_kind::uniform, 2, "-3.00"},   {Load_kind::uniform, 3, "4.00"},
    {Load_kind::trapezoid, 1, "-4.00"}, {Load_kind::trapezoid, 1, "-1.00"}, {Load_kind::trapezoid, 3, "6.00"},
    {Load_kind::trapezoid, 3, "1.00"},  {Load_kind::point, 1, "10.0"},      {Load_kind::point, 1, "-10.0"},
    {Load_kind::point, 2, "8.0"},       {Load_kind::point, 2, "-8.0"},      {Load_kind::point, 3, "5.0"},
    {Load_kind::moment, 1, "3.00"},     {Load_kind::moment, 2, "-3.00"},    {Load_kind::moment, 3, "3.00"},
    {Load_kind::moment, 3, "-3.00"}};

// The three 2 m spans, and G loads typed into the next free rows of their tables.
struct Crowded_g {
    const char* name;
    std::vector<std::vector<std::string>> point_rows, trapezoid_rows, moment_rows;  // typed as the table's cells
    std::vector<Table_load> more;  // as the table shows them
};

const Crowded_g crowded_g[] = {
    {"sixteen_loads", {}, {}, {}, {}},
    {"a_point_load_among_the_first", {{"1", "6", "0.6"}}, {}, {}, {{Load_kind::point, 1, "6.0"}}},
    {"a_short_trapezoid", {}, {{"3", "2", "5", "1.5", "1.7"}}, {},
     {{Load_kind::trapezoid, 3, "2.00"}, {Load_kind::trapezoid, 3, "5.00"}}},
    {"a_point_load_and_a_moment", {{"3", "7", "1.95"}}, {}, {{"3", "2", "0.3"}},
     {{Load_kind::point, 3, "7.0"}, {Load_kind::moment, 3, "2.00"}}},
};

void PrintTo(const Crowded_g& project, std::ostream* out)
{
    *out << project.name;
}

// The project being entered, for the entering function.
const Crowded_g* entering = nullptr;

void enter_crowded_g()
{
    Enter_three_spans_both_signs();
    const auto type = [](Load_kind kind, int first_row, const std::vector<std::vector<std::string>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            Type_row(Load_case::g, kind, first_row + static_cast<int>(i), rows[i]);
    };
    type(Load_kind::point, 5, entering->point_rows);
    type(Load_kind::trapezoid, 2, entering->trapezoid_rows);
    type(Load_kind::moment, 4, entering->moment_rows);
}

class CrowdedGPicture : public CrowdedPictures, public testing::WithParamInterface<Crowded_g> {};
}

// The G picture of three 2 m spans with loads of four kinds close together, whose rows leave no line free for a
// list: every value is drawn beside its load (as its size: the arrow gives the direction) or named in the list
// of those left out with its kind, its span and its sign as the load table shows it; no list counts values it
// does not name, and every line of a list stands on a line of its own. In both languages.
TEST_P(CrowdedGPicture, EveryLoadValueIsDrawnOrNamed)
{
    const Crowded_g& project = GetParam();
    entering = &project;
    enter(enter_crowded_g);
    std::vector<Table_load> loads = three_spans_g_loads;
    loads.insert(loads.end(), project.more.begin(), project.more.end());
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const Picture_layers g = load_picture(size_of("Picegenlast"), Load_case::g,
                                              std::string("Picegenlast-") + project.name + "-" + language);
        EXPECT_TRUE(Left_out_lines_not_on_their_own(g.texts).empty())
            << testing::PrintToString(Left_out_lines_not_on_their_own(g.texts));
        // The caption's factors are figures too: only the texts below its row are the loads'.
        const std::vector<Layer_picture::Text> factor = g.reading("1.35");
        ASSERT_EQ(factor.size(), 1u) << "the ultimate factor of the caption";
        std::multiset<std::string> drawn;
        for (const Layer_picture::Text& t : g.texts)
            if (!In_left_out_list(t.text) && measured(t).top() > measured(factor.front()).top())
                drawn.insert(std::regex_replace(t.text, std::regex("^ +| +$"), ""));
        // The list's items, "Not shown: Trapezoidal loads span 3: 1.00; Moment loads span 3: -3.00": an item
        // without a kind is of the kind before it.
        std::multiset<std::string> listed;
        std::string kind;
        const std::regex item("^(?:Not shown: |Ikke vist: )?(.*?) ?(?:span|felt) ([1-5]): (-?[0-9]+[.,][0-9]+)$");
        for (const std::string& line : g.list()) {
            EXPECT_EQ(line.find(language_code == "Nor" ? "ikke vist" : "not shown"), std::string::npos)
                << "\"" << line << "\" counts values it does not name";
            for (size_t start = 0; start < line.size();) {
                const size_t end = std::min(line.find("; ", start), line.size());
                std::smatch m;
                const std::string piece = line.substr(start, end - start);
                if (std::regex_match(piece, m, item)) {
                    if (m[1].length() > 0)
                        kind = m[1];
                    listed.insert(kind + " " + m[2].str() + " " + m[3].str());
                }
                start = end + 2;
            }
        }
        for (const Table_load& load : loads) {
            const std::string named = Load_kind_name(load.kind) + " " + std::to_string(load.span) + " " + load.value;
            const std::string size = load.value.front() == '-' ? load.value.substr(1) : load.value;
            if (const auto at = listed.find(named); at != listed.end())
                listed.erase(at);
            else if (const auto shown = drawn.find(size); shown != drawn.end())
                drawn.erase(shown);
            else
                ADD_FAILURE() << Load_kind_name(load.kind) << " of span " << load.span << ", " << load.value
                              << ", is neither drawn nor named";
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

INSTANTIATE_TEST_SUITE_P(ThreeTwoMetreSpans, CrowdedGPicture, testing::ValuesIn(crowded_g),
                         [](const testing::TestParamInfo<Crowded_g>& info) { return std::string(info.param.name); });

namespace {
// An item of a list of labels left out: the diagram it names (M or V), its span and its value.
struct Listed_item {
    std::string kind;
    int span;
    std::string value;
};

// The items of a list's lines, "Not shown: M span 4: 2.5; span 5: x = 0.120": an item without a kind is of the
// kind before it.
std::vector<Listed_item> listed_items(const std::vector<std::string>& lines)
{
    static const std::regex item("^(?:Not shown: |Ikke vist: )?(.*?) ?(?:span|felt) ([1-5]): (.+)$");
    std::vector<Listed_item> items;
    std::string kind;
    for (const std::string& line : lines)
        for (size_t start = 0; start < line.size();) {
            const size_t end = std::min(line.find("; ", start), line.size());
            const std::string piece = line.substr(start, end - start);
            std::smatch m;
            if (std::regex_match(piece, m, item)) {
                if (m[1].length() > 0)
                    kind = m[1];
                items.push_back({kind, std::stoi(m[2]), m[3]});
            }
            start = end + 2;
        }
    return items;
}

struct Crowded_project {
    const char* name;
    void (*enter)();
};
void PrintTo(const Crowded_project& project, std::ostream* out)
{
    *out << project.name;
}
class CrowdedMomentShear : public CrowdedPictures, public testing::WithParamInterface<Crowded_project> {};
}

// The moment and shear picture of crowded projects: no list of labels left out names a span and value whose
// label stands drawn in that span of that diagram's picture (the moment's above 52, the shear's below; span i
// between the margins of 2 % in proportion to the lengths). The beam free at both ends labels its tip's
// moment, 1.05 x 7.5 - 1.35 x 4 = 2.475 kNm by hand, "2.5" over span 4 (there is no other 2.5 along the
// overhang, whose moment runs from 7.0 down to 2.30 and up to the tip), and names no "2.5" of span 4. In both
// languages.
TEST_P(CrowdedMomentShear, NoListNamesAValueDrawnInItsPicture)
{
    const Crowded_project& project = GetParam();
    enter(project.enter);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const QSize size = size_of("Picresult");
        const Picture_layers picture = moment_shear_picture(
            size, size_of("Picdisp"), std::string("Picresult-") + project.name + "-" + language);
        double total = 0;
        for (int s = 1; s <= span_count; ++s)
            total += span_length[s];
        // Where a drawn text stands: its diagram and its span.
        const auto diagram_of = [&](const QRect& box) {
            return box.center().y() < size.height() * (1 - 0.52) ? std::string("M") : std::string("V");
        };
        const auto span_of = [&](const QRect& box) {
            double right = 0.02 * size.width();
            for (int s = 1; s <= span_count; ++s) {
                right += 0.96 * size.width() * span_length[s] / total;
                if (box.center().x() < right)
                    return s;
            }
            return static_cast<int>(span_count);
        };
        const std::vector<Listed_item> items = listed_items(picture.list());
        for (const Listed_item& item : items)
            for (const Layer_picture::Text& t : picture.texts) {
                const QRect box = measured(t);
                EXPECT_FALSE(!In_left_out_list(t.text) && std::regex_replace(t.text, std::regex("^ +| +$"), "") ==
                                                               item.value &&
                             diagram_of(box) == item.kind && span_of(box) == item.span)
                    << "the list names " << item.kind << " of span " << item.span << ", " << item.value
                    << ", drawn there";
            }
        if (std::string(project.name) == "free_at_both_ends") {
            int tips = 0;
            for (const Layer_picture::Text& t : picture.reading("2.5"))
                tips += diagram_of(measured(t)) == "M" && span_of(measured(t)) == 4;
            EXPECT_EQ(tips, 1) << "the tip's moment over span 4";
            for (const Listed_item& item : items)
                EXPECT_FALSE(item.span == 4 && item.value == "2.5") << "a list names span 4's 2.5";
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

INSTANTIATE_TEST_SUITE_P(Projects, CrowdedMomentShear,
                         testing::Values(Crowded_project{"free_at_both_ends", Enter_cantilevers_at_both_ends},
                                         Crowded_project{"five_spans_every_kind", Enter_five_spans_every_kind},
                                         Crowded_project{"five_short_spans", Enter_five_short_spans},
                                         Crowded_project{"five_spans_long_tip", Enter_five_spans_long_tip}),
                         [](const testing::TestParamInfo<Crowded_project>& info) {
                             return std::string(info.param.name);
                         });

namespace {
// A diagram's value that must be shown (Span_extremes) with its diagram's symbol (M, V, w).
struct Diagram_extreme {
    std::string kind;
    int span;
    std::string text;
};

struct Extreme_case {
    const char* name;
    void (*enter)();
    double height;  // the share of the main window's pictures' heights they are drawn at
    bool list_at_home = false;  // the list of one diagram's labels finds room in its own picture
};
void PrintTo(const Extreme_case& c, std::ostream* out)
{
    *out << c.name << " at " << c.height;
}
class ExtremesOfEverySpan : public CrowdedPictures, public testing::WithParamInterface<Extreme_case> {};
}

// Every span's largest and smallest moment, shear and deflection is drawn in its own diagram's picture (the
// moment's above 52 of 100, the shear's below; the deflection's picture of its own), or, only where no place
// is left at all, named in a list with its kind, span and value: never only counted. Every line of a list names
// its kind, and at the window's size stands on a line of its own. Drawn at the main window's size and shorter,
// where the border between the moment's and the shear's pictures moves and each holds fewer rows. The figures
// of the detailed results: the five 4 m spans' deepest moment -18.5 kNm under the point loads of spans 2 and 4,
// drawn over each of those spans; the 2 m cantilever's shear 1.35 x 10 = 13.5 kN, a level line near the top of
// its picture; the five spans with a free end, the tip's upward 4.0 mm over span 5, 0.2 and 0.9 mm of spans 1
// and 3 beside it. At the window's size the five 4 m spans' list of moments (or its count) stands in the
// moment's picture and lists moments alone, and so does that of three 2 m spans with loads of both signs,
// whose shear's picture has a row such a list once took. In both languages.
TEST_P(ExtremesOfEverySpan, AreDrawnInTheirOwnPictureOrNamed)
{
    const Extreme_case& c = GetParam();
    enter(c.enter);
    const std::string name = c.name;
    std::vector<Diagram_extreme> extremes;
    for (const auto& [kind, maximum, minimum, threshold] :
         {std::tuple{"M", &env_moment_max, &env_moment_min, 0.0f}, std::tuple{"V", &env_shear_max, &env_shear_min, 0.099f},
          std::tuple{"w", &env_deflection_max, &env_deflection_min, 0.1f}})
        for (const Span_extreme& e : Span_extremes(*maximum, *minimum, threshold))
            extremes.push_back({kind, e.span, e.text});
    const auto has = [&](const char* kind, int span, const char* text) {
        return std::any_of(extremes.begin(), extremes.end(),
                           [&](const Diagram_extreme& e) { return e.kind == kind && e.span == span && e.text == text; });
    };
    if (name == "five_4_m_spans") {
        ASSERT_TRUE(has("M", 2, "-18.5") && has("M", 4, "-18.5"));
    } else if (name == "short_cantilever") {
        ASSERT_TRUE(has("V", 1, "13.5"));
    } else if (name == "five_spans_free_end") {
        ASSERT_TRUE(has("w", 5, "4.0") && has("w", 1, "0.2") && has("w", 3, "0.9"));
    }
    QSize moment_size = size_of("Picresult"), deflection_size = size_of("Picdisp");
    moment_size.setHeight(static_cast<int>(moment_size.height() * c.height));
    deflection_size.setHeight(static_cast<int>(deflection_size.height() * c.height));
    double total = 0;
    for (int s = 1; s <= span_count; ++s)
        total += span_length[s];
    // Span s from the pixel column span_x[s - 1] to span_x[s].
    std::vector<double> span_x{0.02 * moment_size.width()};
    for (int s = 1; s <= span_count; ++s)
        span_x.push_back(span_x.back() + 0.96 * moment_size.width() * span_length[s] / total);
    const double border = moment_size.height() * (1 - 0.52);
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        language_code = language;
        const std::string file = name + "-" + std::to_string(static_cast<int>(100 * c.height)) + "-" + language;
        const Picture_layers moment = moment_shear_picture(moment_size, deflection_size, "Picresult-extremes-" + file);
        const Picture_layers deflection = deflection_picture(moment_size, deflection_size, "Picdisp-extremes-" + file);
        // Where a text stands: its diagram's picture.
        const auto kind_at = [&](const Layer_picture::Text& t, bool in_deflection) {
            return in_deflection ? std::string("w") : measured(t).center().y() < border ? std::string("M") : std::string("V");
        };
        std::vector<std::pair<Layer_picture::Text, std::string>> drawn, list;
        for (const bool in_deflection : {false, true})
            for (const Layer_picture::Text& t : (in_deflection ? deflection : moment).texts)
                (In_left_out_list(t.text) ? list : drawn).emplace_back(t, kind_at(t, in_deflection));
        std::vector<std::string> lines;
        for (const auto& [t, kind] : list) {
            lines.push_back(t.text);
            EXPECT_TRUE(Is_whole_left_out_line(t.text)) << "\"" << t.text << "\" names no kind";
        }
        // At the window's size every list finds lines of its own; in the shorter pictures a list may have to share
        // its row with other texts.
        if (c.height == 1.0) {
            EXPECT_TRUE(Left_out_lines_not_on_their_own(moment.texts).empty());
            EXPECT_TRUE(Left_out_lines_not_on_their_own(deflection.texts).empty());
        }
        const std::vector<Listed_item> items = listed_items(lines);
        const auto trimmed = [](const std::string& text) { return std::regex_replace(text, std::regex("^ +| +$"), ""); };
        for (const Diagram_extreme& e : extremes) {
            const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const auto& d) {
                return d.second == e.kind && trimmed(d.first.text) == e.text;
            });
            const bool named = std::any_of(items.begin(), items.end(), [&](const Listed_item& item) {
                return item.kind == e.kind && item.span == e.span && item.value == e.text;
            });
            EXPECT_TRUE(shown || named) << e.kind << " of span " << e.span << ", " << e.text
                                        << ", neither drawn in its picture nor named";
        }
        // The values of the detailed results, each over its own span.
        const auto over_spans = [&](const std::string& kind, const std::string& text) {
            std::vector<int> spans;
            for (const auto& [t, at] : drawn)
                if (at == kind && trimmed(t.text) == text)
                    for (int s = 1; s <= span_count; ++s)
                        if (measured(t).center().x() >= span_x[static_cast<size_t>(s) - 1] &&
                            measured(t).center().x() < span_x[static_cast<size_t>(s)])
                            spans.push_back(s);
            return spans;
        };
        // The moments left out, listed or counted in the moment's picture, where room is made for them there (in the
        // shear's, room made for the list there left shears out too).
        if (c.list_at_home) {
            for (const auto& [t, at] : list) {
                EXPECT_TRUE(std::regex_search(t.text, std::regex("(^|: |\\+[0-9]+ )M ")) &&
                            !std::regex_search(t.text, std::regex("(^|: |, |\\+[0-9]+ )V ")))
                    << "\"" << t.text << "\" lists no moments alone";
                EXPECT_EQ(at, "M") << "\"" << t.text << "\" stands in the shear's picture";
            }
        }
        if (name == "five_4_m_spans") {
            EXPECT_EQ(over_spans("M", "-18.5"), (std::vector<int>{2, 4}));
        } else if (name == "short_cantilever") {
            EXPECT_EQ(over_spans("V", "13.5"), (std::vector<int>{1}));
        } else if (name == "five_spans_free_end") {
            EXPECT_EQ(over_spans("w", "4.0"), (std::vector<int>{5}));
            EXPECT_EQ(over_spans("w", "0.2"), (std::vector<int>{1}));
            EXPECT_EQ(over_spans("w", "0.9"), (std::vector<int>{3}));
        }
    }
    EXPECT_EQ(recalculation_pass_count - passes_before, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ExtremesOfEverySpan,
    testing::Values(Extreme_case{"five_4_m_spans", Enter_five_equal_spans, 1.0, true},
                    Extreme_case{"five_4_m_spans", Enter_five_equal_spans, 0.8},
                    Extreme_case{"five_4_m_spans", Enter_five_equal_spans, 0.65},
                    Extreme_case{"short_cantilever", Enter_short_cantilever_under_a_tip_load_and_couple, 1.0},
                    Extreme_case{"short_cantilever", Enter_short_cantilever_under_a_tip_load_and_couple, 0.8},
                    Extreme_case{"short_cantilever", Enter_short_cantilever_under_a_tip_load_and_couple, 0.65},
                    Extreme_case{"five_spans_free_end", Enter_five_spans_restrained_middle, 1.0},
                    Extreme_case{"five_spans_free_end", Enter_five_spans_restrained_middle, 0.8},
                    Extreme_case{"five_spans_free_end", Enter_five_spans_restrained_middle, 0.65},
                    Extreme_case{"three_spans_both_signs", Enter_three_spans_both_signs, 1.0, true}),
    [](const testing::TestParamInfo<Extreme_case>& info) {
        return std::string(info.param.name) + "_" + std::to_string(static_cast<int>(100 * info.param.height));
    });
