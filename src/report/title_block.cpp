// The title block: its frame, its texts by language and annex, the split project and identification
// texts, and the date and time of printing.
#include "report/title_block.h"

#include <string>

#include "app/about_box_texts.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/report_clock.h"

namespace {
constexpr const char* title_font = "arial";
constexpr int frame_width = 6;  // printer pixels

// Where the project name and the identification are split: the first part holds this many characters.
constexpr size_t project_first_part = 37;
constexpr size_t identification_first_part = 29;
constexpr size_t fixed_text_length = 60;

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

// Characters `first` to `last` (from 1) of a UTF-8 text, as many of them as it has; a Norwegian letter is
// one character, never split.
std::string characters(const std::string& text, size_t first, size_t last)
{
    std::string part;
    size_t position = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++position;
        if (position > last)
            break;
        if (position >= first)
            part += byte;
    }
    return part;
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
    text_at(page, x + 75, y - 0.8, 8, false, characters(project_name, 1, project_first_part));
    text_at(page, x + 75, y - 4, 8, false, characters(project_name, project_first_part + 1, fixed_text_length));
    text_at(page, x + 159, y - 0.7, 8, false, t.page);
    text_at(page, x + 159, y - 4, 8, false, Format_printed_number(page_number));
    text_at(page, x + 63, y - 8.7, 8, false, t.identification);
    text_at(page, x + 81, y - 8.7, 8, false, characters(identification, 1, identification_first_part));
    text_at(page, x + 81, y - 12, 8, false,
            characters(identification, identification_first_part + 1, fixed_text_length));
    text_at(page, x + 1, y - 15.7, 8, false, "File:");
    text_at(page, x + 8, y - 15.7, 8, false, file_name);

    // The date and the time start 2 right of the English labels' width, whichever labels are printed.
    const Clock_reading now = Report_clock_now();
    text_at(page, x + 148, y - 8.7, 7, false, t.date);
    text_at(page, x + 150 + page.text_width("Date:"), y - 8.7, 7, false, Printed_date(now));
    text_at(page, x + 148, y - 12, 7, false, t.time);
    text_at(page, x + 150 + page.text_width("Time:"), y - 12, 7, false, Printed_time(now));
}
