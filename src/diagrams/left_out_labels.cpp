// The line of a drawing's labels that were left out.
#include "diagrams/left_out_labels.h"

#include "model/program_state.h"

std::string Left_out_line(const std::vector<Left_out_label>& labels)
{
    if (labels.empty())
        return {};
    std::string line = language_code == "Nor" ? "Ikke vist:" : "Not shown:";
    for (size_t i = 0; i < labels.size(); ++i) {
        line += i == 0 ? " " : "; ";
        if (!labels[i].group.empty())
            line += labels[i].group + " ";
        line += labels[i].text;
    }
    return line;
}

void Place_labels_and_list_left_out(Picture& picture, Label_layout& labels, double x, double y, double right)
{
    const std::string line = Left_out_line(labels.Place());
    if (line.empty())
        return;
    labels.set_group({});
    Draw_label(picture, {y, x, right}, x, y, line);
    if (!labels.Place().empty())
        picture.text(x, y, line);
}
