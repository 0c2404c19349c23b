// Printed pages read back: a drawing is printed into a PDF file in the build folder through the PDF job,
// and the poppler tools (Debian package poppler-utils) say what landed where: pdfinfo (pages, sheet size),
// pdftotext (the text, and word boxes in points from the sheet's top-left corner), pdffonts (the faces and
// whether they are embedded) and pdftoppm (a PNG per page, for the pixels and for a person to look at).
// A missing tool fails the test with a message that names the package.
#pragma once
#include <QImage>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer_page.h"

constexpr double points_per_mm = 72 / 25.4;
// The drawing area's top-left corner on A4: 5 mm from the left edge, 3.5 mm from the top.
constexpr double a4_area_left_mm = 5;
constexpr double a4_area_top_mm = 3.5;

inline double Points(double mm)
{
    return mm * points_per_mm;
}
// A point of the report's page scale (0, 290, 200, 0) on A4, in points from the sheet's top-left corner.
inline double A4_sheet_x(double x)
{
    return Points(a4_area_left_mm + x);
}
inline double A4_sheet_y(double y)
{
    return Points(a4_area_top_mm + 290 - y);
}

struct Pdf_word {
    int page;  // from 1
    double x_min, y_min, x_max, y_max;  // points from the sheet's top-left corner
    std::string text;
};

struct Pdf_font {
    std::string name;  // without a subset prefix
    bool embedded;
};

struct Pdf_info {
    int pages = 0;
    double width_points = 0, height_points = 0;
};

// Path of a file of the printed pages' folder in the build folder (made when missing).
QString Printed_pages_file(const QString& name);
// Prints `draw` on a PDF job at <test>-`name`.pdf in that folder (<test> the running test's suite and name),
// ends the document and writes one PNG per page at 100 dots per inch beside it (...-1.png ...); returns the
// PDF's path, empty after a failure (reported).
QString Print_to_pdf(const QString& name, const std::function<void(Printer_page&)>& draw,
                     const QPageSize& paper = QPageSize(QPageSize::A4));

// The readings, each of them empty (with a failure reported) when the tool fails.
Pdf_info Read_pdf_info(const QString& pdf);
std::vector<Pdf_word> Read_pdf_words(const QString& pdf);
std::string Read_pdf_text(const QString& pdf);  // pdftotext -layout
std::vector<Pdf_font> Read_pdf_fonts(const QString& pdf);
// Renders page `page` at `dots_per_inch` into a PNG beside the PDF (suffixed with the resolution) and loads
// it; a null image after a failure.
QImage Render_pdf_page(const QString& pdf, int page, int dots_per_inch);

// The words with that text, in the order of the file.
std::vector<Pdf_word> Words_with_text(const std::vector<Pdf_word>& words, const std::string& text);
// The one word with that text; nullopt, with a failure, when there is none or more than one.
std::optional<Pdf_word> Single_word(const std::vector<Pdf_word>& words, const std::string& text);

// Where a word of the sheet lies on the report's page: the inverse of A4_sheet_x.
inline double A4_page_x(double sheet_x)
{
    return sheet_x / points_per_mm - a4_area_left_mm;
}
// The words of page `page` whose top lies within `band_mm` of the line printed at y, left to right.
std::vector<Pdf_word> Words_on_line(const std::vector<Pdf_word>& words, double y, int page = 1, double band_mm = 1);
// The texts of the words of a line that begin at x or right of it, joined by one blank. A word's left edge
// lands within 0.1 mm of where the text was drawn.
std::string Joined_from(const std::vector<Pdf_word>& line, double x);
// The one word with that text ends at the page's x = edge. Right-aligned texts end within 0.3 mm of their
// edge: the page measures with the printer's metric, pdftotext adds up the embedded font's advances.
void Expect_end(const std::vector<Pdf_word>& words, const std::string& text, double edge);

// Every pair of words of one page whose boxes overlap, each pair once, in the order of the file: two boxes
// overlap when their intersection is wider than 0.2 mm and taller than a third of the lower box's height
// (the box lower on the sheet). Words of one line that touch, and a line's descenders over the next line's
// ascenders, do not count; a number printed over another does.
std::vector<std::pair<Pdf_word, Pdf_word>> Overlapping_words(const std::vector<Pdf_word>& words);
// The words that do not lie wholly within the report's frame, x 0 to 200 and y 0 to 290 of the page scale.
std::vector<Pdf_word> Words_outside_frame(const std::vector<Pdf_word>& words);

// The grey level (0 black to 255 white) of a pixel of a rendered page.
int Grey(const QImage& image, int column, int row);

// An A4 sheet rendered at 254 dots per inch, where a pixel is 0.1 mm: the pixel where the report's point
// (x, y) lies, and its grey level.
constexpr int fine_dots_per_inch = 254;
int Fine_column(double x);
int Fine_row(double y);
int Grey_at(const QImage& fine_sheet, double x, double y);
