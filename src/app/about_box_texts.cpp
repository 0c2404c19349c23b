// The About box's texts. The design-basis line names the annex only when one is in use: the user-defined
// annex has none.
#include "app/about_box_texts.h"

#include <string>

#include "model/model.h"
#include "platform/form.h"
#include "platform/windows.h"

namespace {
enum About_label { ab1, ab2, ab3, ab3a, ab4, about_label_count };
const char* const about_labels[about_label_count] = {"ab1", "ab2", "ab3", "ab3a", "ab4"};

// The program and its purpose, the same in both languages; each line ends in a line feed.
std::string program_lines()
{
    return std::string(program_first_line) + "\nof 1 to 5 spans to Eurocode 3\nand its national annexes\n";
}
}

void About_box_load()
{
    Form& about = Window(about_window_name);
    const bool user_annex = annex_code == "Use";
    if (language_code == "Eng") {
        about.set_caption("About Zolm EC3");
        about_box_texts = {program_title, "Version:  " + version,
                           user_annex ? "Beam program according to EC" : "Beam program according to EC3 + NA ", "",
                           program_lines()};
    } else if (language_code == "Nor") {
        about.set_caption("Om Zolm EC3");
        about_box_texts = {program_title, "Versjon:  " + version,
                           user_annex ? "Bjelkeprogram ifølge EC3" : "Bjelkeprogram ifølge EC3 + NA ", "",
                           program_lines()};
    }
    // Before any English or Norwegian opening there is nothing prepared: the labels stay empty.
    about_box_texts.resize(about_label_count);
    for (int label = ab1; label < about_label_count; ++label)
        about.set_text(about_labels[label], about_box_texts[static_cast<size_t>(label)]);
}

void Show_about_box()
{
    Window(about_window_name).show_window_modal();
}

void About_box_cmdOK_Click()
{
    Unload_window(about_window_name);
}
