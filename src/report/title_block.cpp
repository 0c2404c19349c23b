// The title block: its frame, its texts by language and annex, the project and identification wrapped in
// their cells, and the date and time of printing.
#include "report/title_block.h"

#include <algorithm>
#include <string>

#include "app/about_box_texts.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/report_clock.h"
#include "report/wrapped_text.h"

namespace {
constexpr const char* title_font = "arial";
constexpr int frame_width = 6;  // printer pixels

constexpr double text_size = 8;
constexpr double clock_size = 7;
// Room kept between a text and a rule of the frame: half the rule's width (6 printer pixels, 0.254) and a
// little air, so that no letter touches a line.
constexpr double rule_clearance = 0.4;
constexpr const char* ellipsis = "...";

// A cell's free text: where it starts and how much room it has to the cell's rules.
struct Text_cell {
    double left, right;  // from the block's x
    double top, bottom;  // below the block's y
};
// The project name beside its label, down to the rule under the project cell; the identification likewise
// above the rule over the file line.
constexpr Text_cell project_cell{75, 158, 0.8, 8};
constexpr Text_cell identification_cell{81, 147, 8.7, 15};
constexpr Text_cell file_cell{8, 170, 15.7, 19};

struct Title_texts {
    std::string program_title, version_label, description, project, page, identification, date, time;
};

Title_texts texts_of(const std::string& language)
{
    if (language == "Eng")
        return {"Zolm EC3", "Version  ", "Beam program based upon EC3", "Project:", "Page:", "Identification:",
                "Date:",    "Time:"};
    // The Norwegian title keeps a blank after it, but for the user's own annex.
    if (language == "Nor")
        return {annex_code == "Use" ? "Zolm EC3" : "Zolm EC3 ", "Versjon  ", "Bjelkeprogram basert på EC3.",
                "Prosjekt:", "Side:", "Identifikation:", "Dato:", "Tid:"};
    return {};
}

// The annex after the title; Norwegian names only its own annex.
std::string annex_suffix(const std::string& language)
{
    if (language == "Nor")
        return annex_code == "Nor" ? "  + NA(Norge)" : "";
    if (language != "Eng")
        return "";
    if (annex_code == "Swe")
        return "  + NA/Sweden";
    if (annex_code == "Nor")
        return "  + NA/Norway";
    if (annex_code == "Uk ")
        return "  + NA/United Kingdom";
    if (annex_code == "Fin")
        return "  + NA/Finland";
    if (annex_code == "Den")
        return "  + NA/Denmark";
    if (annex_code == "Use")
        return "   + User defined";
    return "";
}

// A text wrapped at its blanks within its cell, at 8 points while it fits there, else as large as fits.
void print_in_cell(Printer_page& page, double x, double y, const Text_cell& cell, const std::string& text)
{
    page.set_font(title_font, text_size, false);
    const Fitted_lines fitted =
        Fit_lines(page, text, cell.right - cell.left - rule_clearance, cell.bottom - cell.top - rule_clearance,
                  text_size, 2);
    Print_fitted_lines(page, x + cell.left, y - cell.top, fitted);
}

// The path of the project file on its one line: smaller where it is long, and where even the smallest size
// is too wide, its middle left out, so that the start of the path and the file's own name stay readable.
void print_file_name(Printer_page& page, double x, double y, const std::string& path)
{
    const double width = file_cell.right - file_cell.left - rule_clearance;
    page.set_font(title_font, text_size, false);
    Fitted_lines fitted = Fit_lines(page, path, width, file_cell.bottom - file_cell.top, text_size, 1);
    page.set_font_size(fitted.size);
    std::string shown = path;
    if (page.text_width(shown) > width) {
        // Bytes of the path kept at either end; a UTF-8 character is never cut.
        const auto character_start = [&path](size_t i) {
            while (i > 0 && i < path.size() && (static_cast<unsigned char>(path[i]) & 0xC0) == 0x80)
                --i;
            return i;
        };
        size_t head = path.size() / 2, tail = path.size() - head;
        while (head > 0 && page.text_width(shown) > width) {
            head = character_start(head - 1);
            tail = path.size() - character_start(path.size() - tail + 1);
            shown = path.substr(0, head) + ellipsis + path.substr(path.size() - tail);
        }
    }
    page.text(x + file_cell.left, y - file_cell.top, shown);
}

// The date or time after its label: 2 right of the English label's width, whichever label is printed, or
// further left where the text would reach the frame's right edge, but never over its own label; smaller
// only where even that is too little room.
void print_clock_text(Printer_page& page, double x, double y, const std::string& label,
                      const std::string& english_label, const std::string& text)
{
    page.set_font(title_font, clock_size, false);
    page.text(x + 148, y, label);
    const double label_end = x + 148 + page.text_width(label) + rule_clearance;
    const double right_edge = x + 170 - rule_clearance;
    double size = clock_size;
    while (size > smallest_printed_size && page.text_width(text) > right_edge - label_end) {
        size -= 0.25;
        page.set_font_size(size);
    }
    const double usual = x + 150 + page.text_width(english_label);
    page.text(std::max(label_end, std::min(usual, right_edge - page.text_width(text))), y, text);
    page.set_font_size(clock_size);
}

void text_at(Printer_page& page, double x, double y, double size, bool bold, const std::string& text)
{
    page.set_font(title_font, size, bold);
    page.text(x, y, text);
}
}

void Print_title_block(Printer_page& page, float x, float y, int16_t page_number)
{
    const Title_texts t = texts_of(language_code);

    page.set_current_x(x);
    page.set_current_y(y);
    page.set_draw_width(frame_width);
    // The outer frame and the cells: title over program on the left, project and page over identification
    // and date/time, the file across the foot.
    page.line(x, y, x + 170, y, color_black);
    page.line(x + 62, y - 8, x + 170, y - 8, color_black);
    page.line(x, y - 15, x + 170, y - 15, color_black);
    page.line(x, y - 19, x + 170, y - 19, color_black);
    page.line(x + 147, y - 11.5, x + 170, y - 11.5, color_black);
    page.line(x, y - 5.5, x + 62, y - 5.5, color_black);
    page.line(x, y - 19, x, y, color_black);
    page.line(x + 62, y - 15, x + 62, y, color_black);
    page.line(x + 147, y - 15, x + 147, y - 8, color_black);
    page.line(x + 158, y, x + 158, y - 8, color_black);
    page.line(x + 170, y, x + 170, y - 19, color_black);

    text_at(page, x + 1, y - 0.2, 14, true, t.program_title);
    text_at(page, x + 25, y - 1.8, 8, true, annex_suffix(language_code));
    text_at(page, x + 1, y - 5.8, 8, false, t.version_label.empty() ? "" : t.version_label + version);
    text_at(page, x + 1, y - 8.7, 8, false, t.description);
    text_at(page, x + 1, y - 11.8, 8, false, program_first_line);

    text_at(page, x + 63, y - 0.8, 8, false, t.project);
    print_in_cell(page, x, y, project_cell, project_name);
    text_at(page, x + 159, y - 0.7, 8, false, t.page);
    text_at(page, x + 159, y - 4, 8, false, Format_printed_number(page_number));
    text_at(page, x + 63, y - 8.7, 8, false, t.identification);
    print_in_cell(page, x, y, identification_cell, identification);
    text_at(page, x + 1, y - 15.7, 8, false, "File:");
    print_file_name(page, x, y, file_name);

    const Clock_reading now = Report_clock_now();
    print_clock_text(page, x, y - 8.7, t.date, "Date:", Printed_date(now));
    print_clock_text(page, x, y - 12, t.time, "Time:", Printed_time(now));
}
