// Printing into PDF files and reading them back with the poppler tools.
#include "report/pdf_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/qt/qt_print_jobs.h"

namespace {
// Each poppler tool gets this many milliseconds to start and again to finish, so a hung tool fails
// the test instead of blocking it.
constexpr int tool_timeout_ms = 60000;
// Resolution of the preview PNGs that Print_to_pdf writes; png_prefix adds no resolution suffix at
// this value.
constexpr int preview_dots_per_inch = 100;

// Runs a poppler tool; its standard output, or nullopt with the failure reported.
std::optional<QByteArray> run_tool(const QString& tool, const QStringList& arguments)
{
    // The tool runs without a shell, so an argument that holds blanks reaches it as one argument.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(tool_timeout_ms)) {
        ADD_FAILURE() << tool.toStdString()
                      << " could not be started: install the Debian package poppler-utils (setup.sh does)";
        return std::nullopt;
    }
    // A timeout, a crash or a non-zero exit code each count as failure, and the tool's standard
    // error goes into the failure message.
    if (!process.waitForFinished(tool_timeout_ms) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// Drops the last four characters, taken to be ".pdf". For example, "a.pdf" gives "a" at 100 dots
// per inch and "a-r300" at 300, so renders at other resolutions do not overwrite the previews.
QString png_prefix(const QString& pdf, int dots_per_inch)
{
    QString prefix = pdf;
    prefix.chop(4);  // ".pdf"
    if (dots_per_inch != preview_dots_per_inch)
        prefix += QString("-r%1").arg(dots_per_inch);
    return prefix;
}

// A missing or non-numeric capture reads as 0.
double attribute(const QRegularExpressionMatch& m, const char* name)
{
    return m.captured(name).toDouble();
}

// The five entities of XML text; "&amp;" last, so that "&amp;lt;" stays "&lt;".
QString xml_text(QString text)
{
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return text.replace("&amp;", "&");
}
}

// mkpath also succeeds when the folder already exists, so this is called on every use; its result
// is not checked.
QString Printed_pages_file(const QString& name)
{
    const QString folder = QString(ZOLM_TEST_BUILD_DIR) + "/printed-pages";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

QString Print_to_pdf(const QString& name, const std::function<void(Printer_page&)>& draw, const QPageSize& paper)
{
    // The tests run in several processes at once, and tests of one fixture print the same project under the
    // same name: were the file named by that alone, one process could read a PDF another is writing.
    QString file = name;
    // Outside a running test current_test_info is null and the bare name is used. Suite "Report",
    // test "Totals" and name "a/b" give "Report.Totals-a_b": every slash in the whole string
    // becomes an underscore, so the name never reaches into a subfolder.
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
        file = QString("%1.%2-%3").arg(test->test_suite_name(), test->name(), name).replace('/', '_');
    const QString pdf = Printed_pages_file(file + ".pdf");
    Pdf_print_jobs jobs(pdf, paper);
    Print_job job = jobs.begin(name.toStdString());
    if (job.status != Print_job_status::open) {
        ADD_FAILURE() << "the PDF job did not open: " << job.reason;
        return {};
    }
    // end_doc is called only after draw returns; like every other failure in this function, its
    // failure returns an empty string.
    draw(*job.page);
    const Print_result end = job.page->end_doc();
    if (!end.ok) {
        ADD_FAILURE() << "the document did not end: " << end.reason;
        return {};
    }
    // Pages for a person to look at.
    if (!run_tool("pdftoppm", {"-png", "-r", QString::number(preview_dots_per_inch), pdf,
                               png_prefix(pdf, preview_dots_per_inch)}))
        return {};
    return pdf;
}

// Fields stay at Pdf_info's defaults when pdfinfo fails or prints no matching line.
Pdf_info Read_pdf_info(const QString& pdf)
{
    Pdf_info info;
    const std::optional<QByteArray> out = run_tool("pdfinfo", {pdf});
    if (!out)
        return info;
    const QString text = QString::fromUtf8(*out);
    // MultilineOption makes "^" match at the start of each line, and each expression takes only
    // its first match.
    const QRegularExpressionMatch pages = QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)", QRegularExpression::MultilineOption).match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        info.width_points = size.captured(1).toDouble();
        info.height_points = size.captured(2).toDouble();
    }
    return info;
}

std::vector<Pdf_word> Read_pdf_words(const QString& pdf)
{
    std::vector<Pdf_word> words;
    // With "-" as the output file, pdftotext writes the bounding-box XHTML to standard output.
    const std::optional<QByteArray> out = run_tool("pdftotext", {"-bbox", pdf, "-"});
    if (!out)
        return words;
    // <page width=...> opens each page; <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>.
    static const QRegularExpression element(
        R"re(<page |<word xMin="(?<x0>[\d.]+)" yMin="(?<y0>[\d.]+)" xMax="(?<x1>[\d.]+)" yMax="(?<y1>[\d.]+)">(?<text>[^<]*)</word>)re");
    int page = 0;
    for (const QRegularExpressionMatch& m : element.globalMatch(QString::fromUtf8(*out))) {
        if (m.captured(0) == "<page ") {
            ++page;
            continue;
        }
        // Coordinates stay in PDF points as pdftotext gives them, with y growing down the page;
        // the text is unescaped before it is stored.
        words.push_back({page, attribute(m, "x0"), attribute(m, "y0"), attribute(m, "x1"), attribute(m, "y1"),
                         xml_text(m.captured("text")).toStdString()});
    }
    return words;
}

std::string Read_pdf_text(const QString& pdf)
{
    // -layout keeps columns roughly where they stand on the page; a failed tool gives an empty
    // string.
    const std::optional<QByteArray> out = run_tool("pdftotext", {"-layout", pdf, "-"});
    return out ? out->toStdString() : std::string();
}

std::vector<Pdf_font> Read_pdf_fonts(const QString& pdf)
{
    std::vector<Pdf_font> fonts;
    const std::optional<QByteArray> out = run_tool("pdffonts", {pdf});
    if (!out)
        return fonts;
    // Two heading lines, then: name, type (may hold blanks), encoding, emb, sub, uni, object number, generation.
    const QStringList lines = QString::fromUtf8(*out).split('\n', Qt::SkipEmptyParts);
    // Index 2 skips the heading line and the line of dashes. Counting from the end (generation,
    // object, uni, sub, emb), "emb" is always fifth from last, however many blanks the type holds.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 8)
            continue;
        QString name = fields.front();
        // A subset's name starts with six capitals and "+".
        static const QRegularExpression subset(R"(^[A-Z]{6}\+)");
        // For example, "ABCDEF+Serif" becomes "Serif", so tests can match a font whether or not it
        // was subset.
        name.remove(subset);
        fonts.push_back({name.toStdString(), fields[fields.size() - 5] == "yes"});
    }
    return fonts;
}

QImage Render_pdf_page(const QString& pdf, int page, int dots_per_inch)
{
    const QString prefix = png_prefix(pdf, dots_per_inch);
    const QString number = QString::number(page);
    // -singlefile makes pdftoppm add no page number of its own, so the file is exactly
    // prefix-N.png and is loaded back by that name.
    if (!run_tool("pdftoppm", {"-png", "-r", QString::number(dots_per_inch), "-f", number, "-l", number,
                               "-singlefile", pdf, prefix + "-" + number}))
        return {};
    QImage image(prefix + "-" + number + ".png");
    if (image.isNull())
        ADD_FAILURE() << "no PNG from pdftoppm for " << pdf.toStdString();
    return image;
}

// Only whole words that match exactly are taken, with case kept.
std::vector<Pdf_word> Words_with_text(const std::vector<Pdf_word>& words, const std::string& text)
{
    std::vector<Pdf_word> found;
    for (const Pdf_word& w : words)
        if (w.text == text)
            found.push_back(w);
    return found;
}

std::optional<Pdf_word> Single_word(const std::vector<Pdf_word>& words, const std::string& text)
{
    const std::vector<Pdf_word> found = Words_with_text(words, text);
    // EXPECT rather than ASSERT, so the calling test goes on. Zero matches or several matches both
    // give nullopt.
    EXPECT_EQ(found.size(), 1u) << "the word \"" << text << "\"";
    if (found.size() != 1)
        return std::nullopt;
    return found[0];
}

std::vector<Pdf_word> Words_on_line(const std::vector<Pdf_word>& words, double y, int page, double band_mm)
{
    std::vector<Pdf_word> line;
    for (const Pdf_word& w : words)
        if (w.page == page && std::abs(w.y_min - A4_sheet_y(y)) < Points(band_mm))
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const Pdf_word& a, const Pdf_word& b) { return a.x_min < b.x_min; });
    return line;
}

std::string Joined_from(const std::vector<Pdf_word>& line, double x)
{
    std::string text;
    for (const Pdf_word& w : line)
        if (w.x_min >= A4_sheet_x(x) - Points(0.1))
            text += (text.empty() ? "" : " ") + w.text;
    return text;
}

void Expect_end(const std::vector<Pdf_word>& words, const std::string& text, double edge)
{
    const std::optional<Pdf_word> word = Single_word(words, text);
    // On failure ASSERT_TRUE returns from this void function, so word is never dereferenced empty.
    // The right edge must lie within 0.3 of edge.
    ASSERT_TRUE(word) << text;
    EXPECT_NEAR(A4_page_x(word->x_max), edge, 0.3) << text;
}

// Compares every pair on the same page. A pair counts when its shared width exceeds 0.2 mm and its
// shared height exceeds a third of the height of the word whose bottom lies lower. For 9 pt words,
// a shared height of 4 pt exceeds 3 pt and counts.
std::vector<std::pair<Pdf_word, Pdf_word>> Overlapping_words(const std::vector<Pdf_word>& words)
{
    // Narrower than 0.2 mm is two words of a line that meet, as kerning may make them.
    const double least_width = Points(0.2);
    std::vector<std::pair<Pdf_word, Pdf_word>> pairs;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size(); ++j) {
            const Pdf_word& a = words[i];
            const Pdf_word& b = words[j];
            if (a.page != b.page)
                continue;
            const double width = std::min(a.x_max, b.x_max) - std::max(a.x_min, b.x_min);
            const double height = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
            const Pdf_word& lower = a.y_max > b.y_max ? a : b;
            if (width > least_width && height > (lower.y_max - lower.y_min) / 3)
                pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

std::vector<Pdf_word> Words_outside_frame(const std::vector<Pdf_word>& words)
{
    std::vector<Pdf_word> outside;
    // The frame is 200 by 290 in the A4 coordinates, with y measured upward, so 290 bounds the top
    // and 0 the bottom.
    for (const Pdf_word& w : words)
        if (w.x_min < A4_sheet_x(0) || w.x_max > A4_sheet_x(200) || w.y_min < A4_sheet_y(290) ||
            w.y_max > A4_sheet_y(0))
            outside.push_back(w);
    return outside;
}

int Grey(const QImage& image, int column, int row)
{
    // qGray gives a weighted grey from 0 (black) to 255 (white); the pixel must lie inside the
    // image.
    return qGray(image.pixel(column, row));
}

int Fine_column(double x)
{
    // The mapping assumes ten pixels per millimetre (254 dots per inch), counted from the sheet's
    // left edge.
    return static_cast<int>(std::lround((a4_area_left_mm + x) * 10));
}

int Fine_row(double y)
{
    // Rows grow downward while y grows upward: y = 290 gives row a4_area_top_mm × 10, the top of
    // the area.
    return static_cast<int>(std::lround((a4_area_top_mm + 290 - y) * 10));
}

int Grey_at(const QImage& fine_sheet, double x, double y)
{
    return Grey(fine_sheet, Fine_column(x), Fine_row(y));
}
