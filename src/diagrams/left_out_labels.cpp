// The list of a drawing's labels that were left out: its lines, and their place.
#include "diagrams/left_out_labels.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/program_state.h"

namespace {
bool norwegian()
{
    return language_code == "Nor";
}

// An item's text, and the name of its group that a line it begins starts with when the item does not carry
// it already (the first of its group does).
struct Item {
    std::string text;
    bool starts_group;
    std::string group;
};

// A label's words with one blank between them: its pieces carry blanks of their own (" 1.00 ", "= L /  ").
std::string words_of(const std::string& text)
{
    std::string words;
    for (size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
        const size_t end = std::min(text.find(' ', start), text.size());
        words += (words.empty() ? "" : " ") + text.substr(start, end - start);
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

// The items of the list: each label's text after its span ("span 3: x = 0.180"), the first of a group after
// the group's name, the first of all after "Not shown:"; each group's items in the order of their spans (the
// drawing leaves them out curve by curve). A line an item of a group begins names the group too, so that
// every line says what its values are.
std::vector<Item> items_of(const std::vector<Left_out_label>& left_out)
{
    std::vector<Left_out_label> labels = left_out;
    for (auto group = labels.begin(); group != labels.end();) {
        const auto end =
            std::find_if(group, labels.end(), [&](const Left_out_label& l) { return l.group != group->group; });
        std::stable_sort(group, end, [](const Left_out_label& a, const Left_out_label& b) { return a.span < b.span; });
        group = end;
    }
    std::vector<Item> items;
    for (size_t i = 0; i < labels.size(); ++i) {
        const bool starts_group = i == 0 || labels[i].group != labels[i - 1].group;
        std::string text;
        if (i == 0)
            text = norwegian() ? "Ikke vist: " : "Not shown: ";
        if (starts_group && !labels[i].group.empty())
            text += labels[i].group + " ";
        if (labels[i].span > 0)
            text += (norwegian() ? "felt " : "span ") + std::to_string(labels[i].span) + ": ";
        const std::string group = starts_group || labels[i].group.empty() ? "" : labels[i].group + " ";
        items.push_back({text + words_of(labels[i].text), starts_group, group});
    }
    return items;
}

std::string more_not_shown(size_t count)
{
    return "+" + std::to_string(count) + (norwegian() ? " ikke vist" : " not shown");
}

// Whether a line of the list only counts the items, naming none.
bool counts_alone(const std::string& line)
{
    return !line.empty() && line.front() == '+';
}

// Lines filled item by item: each item goes on the current line after "; " where the line stays within the
// width, else it starts the next line; a group starts a line.
class Lines {
public:
    Lines(double width, const std::function<double(const std::string&)>& width_of) : width_(width), width_of_(width_of)
    {
    }
    bool fits(const std::string& text) const { return width_of_(text) <= width_; }
    void add(const Item& item)
    {
        if (fits(item.group + item.text) || !fits(item.text.substr(0, item.text.find(' ')))) {
            add_piece(item.text, "; ", item.starts_group, item.group);
        } else {
            // Wider than a line: word by word.
            bool first_word = true;
            for (size_t start = 0; start < item.text.size();) {
                const size_t blank = item.text.find(' ', start);
                const size_t end = blank == std::string::npos ? item.text.size() : blank;
                const std::string word = item.text.substr(start, end - start);
                if (first_word)
                    add_piece(word, "; ", item.starts_group, item.group);
                else
                    add_piece(word, " ", false, {});
                first_word = false;
                start = end + 1;
            }
        }
        ++items_added_;
    }

    std::vector<std::string> lines;
    std::vector<size_t> items_before;  // per line: the items wholly on the lines before it

private:
    void add_piece(const std::string& piece, const char* joint, bool fresh, const std::string& group)
    {
        if (!fresh && !lines.empty() && fits(lines.back() + joint + piece)) {
            lines.back() += joint + piece;
            return;
        }
        lines.push_back(group + piece);
        items_before.push_back(items_added_);
    }

    double width_;
    const std::function<double(const std::string&)>& width_of_;
    size_t items_added_ = 0;
};

// The lines of the list of these items (Left_out_lines).
std::vector<std::string> lines_of(const std::vector<Item>& items, double width,
                                  const std::function<double(const std::string&)>& width_of, size_t most_lines)
{
    most_lines = std::max<size_t>(most_lines, 1);
    // The lines up to one past the most kept: the rest of the list only counts.
    Lines all(width, width_of);
    for (const Item& item : items) {
        all.add(item);
        if (all.lines.size() > most_lines)
            break;
    }
    if (all.lines.size() <= most_lines)
        return all.lines;
    // The lines before the last one kept, then whole items while the count of the rest still fits after them.
    std::vector<std::string> kept(all.lines.begin(), all.lines.begin() + static_cast<std::ptrdiff_t>(most_lines - 1));
    size_t next = all.items_before[most_lines - 1];
    std::string last;
    for (; next < items.size(); ++next) {
        const std::string longer = last.empty() ? items[next].group + items[next].text : last + "; " + items[next].text;
        if (!all.fits(longer + "; " + more_not_shown(items.size() - next - 1)))
            break;
        last = longer;
    }
    if (next == items.size())
        kept.push_back(last);
    else
        kept.push_back(last.empty() ? more_not_shown(items.size() - next) : last + "; " + more_not_shown(items.size() - next));
    return kept;
}
}

std::vector<std::string> Left_out_lines(const std::vector<Left_out_label>& labels, double width,
                                        const std::function<double(const std::string&)>& width_of, size_t most_lines)
{
    return lines_of(items_of(labels), width, width_of, most_lines);
}

namespace {
// One line lower on the surface, in the current scale.
double line_step(const Picture& picture)
{
    const double h = picture.text_height("0");
    return picture.scale_height() < 0 ? -h : h;
}

// Tries the lines as one label on lines of their own (or only clear of the texts near them), the first line's
// top at y and each next one a line lower: mirrored across `mirror_y` or moved along from x to right where
// that is taken. Whether they found a place.
bool place_together(Picture& picture, Label_layout& labels, const std::vector<std::string>& lines, double x,
                    double y, double right, double mirror_y, bool own_lines = true)
{
    labels.set_group({});
    Begin_label(picture, {.mirror_y = mirror_y, .left = x, .right = right, .own_lines = own_lines});
    for (size_t i = 0; i < lines.size(); ++i)
        Label_text(picture, x, y + static_cast<double>(i) * line_step(picture), lines[i]);
    return labels.Place().empty();
}

std::function<double(const std::string&)> width_on(const Picture& picture)
{
    return [&picture](const std::string& text) { return picture.text_width(text); };
}
}

void Place_labels_and_list_left_out_on_screen(Picture& picture, Label_layout& labels, double x, double bottom,
                                              double top, double right)
{
    const std::vector<Left_out_label> left_out = labels.Place_and_hold();
    if (left_out.empty()) {
        labels.Print_held();
        return;
    }
    const double width = std::fabs(right - x);
    // Each text measured once: the forms below measure the same lines again and again, and a screen measures
    // a text by laying out its glyphs, which took most of a crowded pass's drawing.
    std::unordered_map<std::string, double> measured;
    const std::function<double(const std::string&)> width_of = [&](const std::string& text) {
        const auto [at, added] = measured.try_emplace(text, 0.0);
        if (added)
            at->second = picture.text_width(text);
        return at->second;
    };
    const double step = line_step(picture);
    // The rows between the edges, counted from the bottom one up.
    const int rows = step != 0 ? static_cast<int>(std::floor(std::fabs((top - bottom) / step) + 1e-9)) : 0;
    // Which rows no other text shares, found once for every form of the list: most rows of a crowded
    // picture are taken, and trying a form there measures its lines and searches along the row for nothing.
    // The longest run of free rows, counted from the bottom edge or hanging from the top edge, is the most
    // lines a form of the list may have.
    std::vector<bool> free_rows;
    size_t most_free_rows = 0;
    const auto find_free_rows = [&] {
        free_rows.assign(static_cast<size_t>(std::max(rows, 0)), false);
        size_t run = 0, run_from_top = 0;
        most_free_rows = 0;
        for (int row = 0; row < rows; ++row) {
            const bool free = !labels.Row_taken(bottom - (row + 1) * step, bottom - row * step);
            free_rows[static_cast<size_t>(row)] = free;
            run = free ? run + 1 : 0;
            run_from_top = labels.Row_taken(top + row * step, top + (row + 1) * step) ? 0 : run_from_top + 1;
            most_free_rows = std::max({most_free_rows, run, run_from_top});
        }
    };
    const auto all_free = [&](int first, int count) {
        for (int row = first; row < first + count; ++row)
            if (row >= rows || !free_rows[static_cast<size_t>(row)])
                return false;
        return true;
    };
    std::vector<std::vector<std::string>> tried;
    const auto placed = [&](const std::vector<std::string>& lines) {
        if (std::find(tried.begin(), tried.end(), lines) != tried.end())
            return false;
        tried.push_back(lines);
        const int count = static_cast<int>(lines.size());
        const double height = count * step;
        // Standing on the bottom edge or mirrored over that, else hanging from the top edge or mirrored under
        // that; else in the first free rows from the bottom up.
        if ((all_free(0, count) || all_free(count, count)) &&
            place_together(picture, labels, lines, x, bottom - height, right, bottom - height))
            return true;
        if (place_together(picture, labels, lines, x, top, right, top + height))
            return true;
        for (int row = 1; row + count <= rows; ++row) {
            const double first_top = bottom - (row + count) * step;
            if (all_free(row, count) && place_together(picture, labels, lines, x, first_top, right, first_top))
                return true;
        }
        return false;
    };
    // The list in its forms from the whole of it to a single line naming one item before the count of the rest,
    // each made only when the one before found no place: on fewer lines, then on a single shorter one, which
    // holds fewer items but finds room between the lines a diagram draws down to its edge.
    const auto named = [&](const std::vector<Left_out_label>& labels_left_out,
                           const std::function<bool(const std::vector<std::string>&)>& place, size_t most_lines) {
        if (most_lines == 0)
            return false;
        // Its items made once for all the forms.
        const std::vector<Item> items = items_of(labels_left_out);
        for (size_t most = std::min(most_lines, lines_of(items, width, width_of, SIZE_MAX).size()); most >= 1;
             --most)
            if (place(lines_of(items, width, width_of, most)))
                return true;
        for (const double share : {0.75, 0.5, 0.25}) {
            const std::vector<std::string> line = lines_of(items, share * width, width_of, 1);
            if (counts_alone(line.front()))
                break;
            if (place(line))
                return true;
        }
        return false;
    };
    // The count alone (no item fits on a line of no width).
    const auto count_of = [&](const std::vector<Left_out_label>& labels_left_out) {
        return Left_out_lines(labels_left_out, 0, width_of, 1);
    };
    find_free_rows();
    if (named(left_out, placed, most_free_rows)) {
        labels.Print_held();
        return;
    }
    // No row holds a line naming an item alone: the labels are placed afresh clear of the bottom row, which the
    // list then takes on a line of its own; or the count alone in the first row free for it.
    const std::vector<Left_out_label> again = labels.Place_held_again(std::pair{bottom, bottom - step});
    labels.Print_held();
    if (again.empty())
        return;
    const auto on_bottom_row = [&](const std::vector<std::string>& lines) {
        return place_together(picture, labels, lines, x, bottom - step, right, bottom - step);
    };
    find_free_rows();
    tried.clear();
    if (!named(again, on_bottom_row, 1) && !placed(count_of(again)))
        picture.text(x, bottom - step, count_of(again).front());
}

void Place_labels_and_list_left_out_on_paper(Picture& picture, Label_layout& labels, double x, double top,
                                             double right)
{
    const double width = std::fabs(right - x);
    std::vector<std::string> lines = Left_out_lines(labels.Place_and_hold(), width, width_on(picture));
    if (lines.empty()) {
        labels.Print_held();
        return;
    }
    const double step = line_step(picture);
    // Rows down to the foot of the surface; those below the layout's frame find no place.
    const double foot = picture.to_pixels(x, picture.scale_top() + picture.scale_height()).y;
    const auto on_surface = [&](int row) { return picture.to_pixels(x, top + (row + 1) * step).y <= foot + 0.5; };
    // The first free row from `row` on for a line, one past the last where none is.
    const auto free_row_from = [&](int row, const std::string& text, bool own_line) {
        while (on_surface(row) &&
               !place_together(picture, labels, {text}, x, top + row * step, right, top + row * step, own_line))
            ++row;
        return row;
    };
    // Every line in the first row from `first` on where it stands on a line of its own, each below the one
    // before, held with the labels: whether all of them found one (those that did are taken back otherwise).
    const auto in_own_rows = [&](int first) {
        const size_t held = labels.Held_count();
        labels.Hold_labels(true);
        int row = first;
        bool all = true;
        for (const std::string& text : lines) {
            row = free_row_from(row, text, true);
            all = on_surface(row);
            if (!all)
                break;
            ++row;
        }
        labels.Hold_labels(false);
        if (!all)
            labels.Drop_held(held);
        return all;
    };
    // Mirrored across its own top the list would stand above it, outside its frame: it is only moved along.
    if (place_together(picture, labels, lines, x, top, right, top) || in_own_rows(0)) {
        labels.Print_held();
        return;
    }
    // No rows hold the list alone: the labels are placed afresh clear of as many rows under the first as the
    // list has lines, where it then stands.
    const int kept = static_cast<int>(lines.size());
    const std::vector<Left_out_label> again = labels.Place_held_again(std::pair{top + step, top + (kept + 1) * step});
    lines = Left_out_lines(again, width, width_on(picture));
    if (lines.empty() || in_own_rows(1)) {
        labels.Print_held();
        return;
    }
    // The lines the diagram draws leave the list no place there either: the labels stand where they stood
    // first, and each line of the list keeps clear of the texts near it at least, or is printed in the row
    // after the one before all the same.
    lines = Left_out_lines(labels.Place_held_again(std::nullopt), width, width_on(picture));
    labels.Print_held();
    if (place_together(picture, labels, lines, x, top, right, top, false))
        return;
    int row = 0;
    for (const std::string& text : lines) {
        int free_row = free_row_from(row, text, false);
        if (!on_surface(free_row)) {
            free_row = row;
            picture.text(x, top + free_row * step, text);
        }
        row = free_row + 1;
    }
}
