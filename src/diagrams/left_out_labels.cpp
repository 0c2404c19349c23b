// The list of a drawing's labels that were left out: its lines, and their place.
#include "diagrams/left_out_labels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "model/program_state.h"

namespace {
bool norwegian()
{
    return language_code == "Nor";
}

// An item's text, the name of its group that a line it begins starts with when the item does not carry it
// already (the first of its group does), and its kind, which a count of the items not shown names.
struct Item {
    std::string text;
    bool starts_group;
    std::string group;
    std::string kind;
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

// The labels in the order of the list: each group's in the order of their spans (the drawing leaves them out
// curve by curve).
std::vector<Left_out_label> in_list_order(const std::vector<Left_out_label>& left_out)
{
    std::vector<Left_out_label> labels = left_out;
    for (auto group = labels.begin(); group != labels.end();) {
        const auto end =
            std::find_if(group, labels.end(), [&](const Left_out_label& l) { return l.group != group->group; });
        std::stable_sort(group, end, [](const Left_out_label& a, const Left_out_label& b) { return a.span < b.span; });
        group = end;
    }
    return labels;
}

// The labels in the order a list too short for all of them names them: the extremes of every group first (its
// largest value, then its next largest, and so on, by size whatever the sign), then those without a value, each
// group's in the order of the list.
std::vector<Left_out_label> extremes_first(const std::vector<Left_out_label>& in_order)
{
    std::vector<size_t> rank(in_order.size());
    std::vector<size_t> by_size(in_order.size());
    std::iota(by_size.begin(), by_size.end(), 0);
    std::stable_sort(by_size.begin(), by_size.end(), [&](size_t a, size_t b) {
        const std::optional<double>&va = in_order[a].value, &vb = in_order[b].value;
        return va && (!vb || std::fabs(*va) > std::fabs(*vb));
    });
    std::map<std::string, size_t> taken;  // per group: the items ranked so far
    for (const size_t i : by_size)
        rank[i] = taken[in_order[i].group]++;
    std::vector<size_t> order(in_order.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank[a] < rank[b]; });
    std::vector<Left_out_label> labels;
    for (const size_t i : order)
        labels.push_back(in_order[i]);
    return labels;
}

// The item of the list's i-th label: its text after its span ("span 3: x = 0.180"), the first of a group after
// the group's name, the first of all after "Not shown:". A line an item of a group begins names the group
// too, so that every line says what its values are.
Item item_of(const std::vector<Left_out_label>& labels, size_t i)
{
    const bool starts_group = i == 0 || labels[i].group != labels[i - 1].group;
    std::string text;
    if (i == 0)
        text = norwegian() ? "Ikke vist: " : "Not shown: ";
    if (starts_group && !labels[i].group.empty())
        text += labels[i].group + " ";
    if (labels[i].span > 0)
        text += (norwegian() ? "felt " : "span ") + std::to_string(labels[i].span) + ": ";
    const std::string group = starts_group || labels[i].group.empty() ? "" : labels[i].group + " ";
    return {text + words_of(labels[i].text), starts_group, group, labels[i].group};
}

// The items of the whole list.
std::vector<Item> items_of(const std::vector<Left_out_label>& labels)
{
    std::vector<Item> items;
    for (size_t i = 0; i < labels.size(); ++i)
        items.push_back(item_of(labels, i));
    return items;
}

// A kind as a count names it: a name of words in small letters, of one item in the singular ("1 point load",
// "2 punkt laster"); a diagram's symbol (M, V, w, L) as it is.
std::string counted_kind(const std::string& kind, size_t count)
{
    std::string name = kind;
    if (name.size() > 1 && std::isupper(static_cast<unsigned char>(name[0])) &&
        std::islower(static_cast<unsigned char>(name[1])))
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    const auto ends_with = [&](const std::string& end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (count == 1 && ends_with(" loads"))
        name.pop_back();
    else if (count == 1 && ends_with(" laster"))
        name.resize(name.size() - 2);
    return name;
}

// The count of the items from `first` on, naming their kinds in the order they come: "+3 point loads not
// shown", "+2 M, 1 V not shown" ("+3 punkt laster ikke vist").
std::string more_not_shown(const std::vector<Item>& items, size_t first)
{
    std::vector<std::pair<std::string, size_t>> kinds;
    for (size_t i = first; i < items.size(); ++i) {
        const auto known = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == items[i].kind; });
        if (known != kinds.end())
            ++known->second;
        else
            kinds.emplace_back(items[i].kind, 1);
    }
    std::string count = "+";
    for (size_t k = 0; k < kinds.size(); ++k) {
        count += (k == 0 ? "" : ", ") + std::to_string(kinds[k].second);
        if (!kinds[k].first.empty())
            count += " " + counted_kind(kinds[k].first, kinds[k].second);
    }
    return count + (norwegian() ? " ikke vist" : " not shown");
}

// The count alone, without the kinds: "+6 not shown" ("+6 ikke vist").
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

// The items of a list both ways: in the list's order, and the extremes first for a list too short for all.
struct List_items {
    std::vector<Item> in_order, extremes_first;
};

List_items list_items(const std::vector<Left_out_label>& left_out)
{
    const std::vector<Left_out_label> in_order = in_list_order(left_out);
    return {items_of(in_order), items_of(extremes_first(in_order))};
}

// The lines of the items, each kept whole.
std::vector<std::string> whole_lines(const std::vector<Item>& items, double width,
                                     const std::function<double(const std::string&)>& width_of)
{
    Lines all(width, width_of);
    for (const Item& item : items)
        all.add(item);
    return all.lines;
}

// The list on at most `most_lines` lines (at least 1) that cannot hold it whole: the extremes first, the last
// line ending with the count of the rest after as many whole items as fit before it.
std::vector<std::string> shortened_lines(const std::vector<Item>& items, double width,
                                         const std::function<double(const std::string&)>& width_of,
                                         size_t most_lines)
{
    most_lines = std::max<size_t>(most_lines, 1);
    Lines first(width, width_of);
    for (const Item& item : items) {
        first.add(item);
        if (first.lines.size() > most_lines)
            break;
    }
    if (first.lines.size() <= most_lines)
        return first.lines;
    // The lines before the last one kept, then whole items while the count of the rest still fits after them.
    std::vector<std::string> kept(first.lines.begin(),
                                  first.lines.begin() + static_cast<std::ptrdiff_t>(most_lines - 1));
    size_t next = first.items_before[most_lines - 1];
    std::string last;
    for (; next < items.size(); ++next) {
        const std::string longer = last.empty() ? items[next].group + items[next].text : last + "; " + items[next].text;
        if (next + 1 < items.size() && !first.fits(longer + "; " + more_not_shown(items, next + 1)))
            break;
        if (next + 1 == items.size() && !first.fits(longer))
            break;
        last = longer;
    }
    if (next == items.size())
        kept.push_back(last);
    else
        kept.push_back(last.empty() ? more_not_shown(items, next) : last + "; " + more_not_shown(items, next));
    return kept;
}

// Whether a single line holds the whole list, its groups one after the other (measured only as far as it
// holds).
bool on_one_line(const std::vector<Left_out_label>& left_out, double width,
                 const std::function<double(const std::string&)>& width_of)
{
    const std::vector<Left_out_label> in_order = in_list_order(left_out);
    std::string line;
    for (size_t i = 0; i < in_order.size(); ++i) {
        line += (i == 0 ? "" : "; ") + item_of(in_order, i).text;
        if (width_of(line) > width)
            return false;
    }
    return true;
}

// The lines of the list of these items (Left_out_lines).
std::vector<std::string> lines_of(const List_items& list, double width,
                                  const std::function<double(const std::string&)>& width_of, size_t most_lines)
{
    most_lines = std::max<size_t>(most_lines, 1);
    // The lines up to one past the most kept: a list that needs more names the extremes first.
    Lines all(width, width_of);
    for (const Item& item : list.in_order) {
        all.add(item);
        if (all.lines.size() > most_lines)
            break;
    }
    if (all.lines.size() <= most_lines)
        return all.lines;
    return shortened_lines(list.extremes_first, width, width_of, most_lines);
}
}

std::vector<std::string> Left_out_lines(const std::vector<Left_out_label>& labels, double width,
                                        const std::function<double(const std::string&)>& width_of, size_t most_lines)
{
    return lines_of(list_items(labels), width, width_of, most_lines);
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

bool Place_labels_and_list_left_out_on_screen(Picture& picture, Label_layout& labels, double x, double bottom,
                                              double top, double right, Without_room without_room)
{
    const std::vector<Left_out_label> left_out = labels.Place_and_hold();
    if (left_out.empty()) {
        labels.Print_held();
        return true;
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
    // The rows between the edges, counted from the bottom one up, and the height of a row's top.
    const int rows = step != 0 ? static_cast<int>(std::floor(std::fabs((top - bottom) / step) + 1e-9)) : 0;
    const auto row_top = [&](int row) { return bottom - (row + 1) * step; };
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
            const bool free = !labels.Row_taken(row_top(row), bottom - row * step);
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
        for (int row = 1; row + count <= rows; ++row)
            if (all_free(row, count) && place_together(picture, labels, lines, x, row_top(row + count - 1), right,
                                                       row_top(row + count - 1)))
                return true;
        return false;
    };
    // The list in its forms from the whole of it to a single line naming one item before the count of the rest,
    // each made only when the one before found no place: on fewer lines, then on a single shorter one, which
    // holds fewer items but finds room between the lines a diagram draws down to its edge.
    const auto named = [&](const std::vector<Left_out_label>& labels_left_out,
                           const std::function<bool(const std::vector<std::string>&)>& place, size_t most_lines) {
        if (most_lines == 0)
            return false;
        // Its items made once for all the forms, and the whole list once.
        const List_items items = list_items(labels_left_out);
        const std::vector<std::string> whole = whole_lines(items.in_order, width, width_of);
        for (size_t most = std::min(most_lines, whole.size()); most >= 1; --most)
            if (place(most == whole.size() ? whole : shortened_lines(items.extremes_first, width, width_of, most)))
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
        return true;
    }
    if (without_room == Without_room::give_up && on_one_line(left_out, width, width_of)) {
        labels.Drop_held(0);
        return false;
    }
    // No row holds a line naming an item alone: the labels are placed afresh clear of the lowest row where no
    // value that must be shown stands, which the list then takes on a line of its own; or its count in the
    // first row free for it, naming the kinds, or else the count alone.
    int kept = 0;
    while (kept + 1 < rows && labels.Rows_hold_must_show(row_top(kept), bottom - kept * step))
        ++kept;
    const std::vector<Left_out_label> again = labels.Place_held_again(std::pair{bottom - kept * step, row_top(kept)});
    if (again.empty()) {
        labels.Print_held();
        return true;
    }
    const auto on_kept_row = [&](const std::vector<std::string>& lines) {
        return place_together(picture, labels, lines, x, row_top(kept), right, row_top(kept));
    };
    find_free_rows();
    tried.clear();
    if (named(again, on_kept_row, 1) || placed(count_of(again)) || placed({more_not_shown(again.size())})) {
        labels.Print_held();
        return true;
    }
    // The lines the diagram draws leave the list no row of its own: the labels stand where they stood first,
    // and the count keeps clear of the texts and lines near it in the lowest row where it finds a place, or
    // stands in the lowest row all the same.
    const std::vector<Left_out_label> last = labels.Place_held_again(std::nullopt);
    labels.Print_held();
    const auto near_texts = [&](const std::vector<std::string>& lines) {
        for (int row = 0; row < rows; ++row)
            if (place_together(picture, labels, lines, x, row_top(row), right, row_top(row), false))
                return true;
        return false;
    };
    if (!near_texts(count_of(last)) && !near_texts({more_not_shown(last.size())}))
        picture.text(x, row_top(0), more_not_shown(last.size()));
    return true;
}

size_t Place_labels_and_list_left_out_on_paper(Picture& picture, Label_layout& labels, double x, double top,
                                               double right, Without_room without_room)
{
    const double width = std::fabs(right - x);
    std::vector<std::string> lines = Left_out_lines(labels.Place_and_hold(), width, width_on(picture));
    if (lines.empty()) {
        labels.Print_held();
        return 0;
    }
    const double step = line_step(picture);
    // Rows down to the foot of the surface; those below the layout's frame find no place.
    const double foot = picture.to_pixels(x, picture.scale_top() + picture.scale_height()).y;
    const auto on_surface = [&](int row) { return picture.to_pixels(x, top + (row + 1) * step).y <= foot + 0.5; };
    // The lines together, each a line below the one before, in the first rows from `first` on where they find
    // a place on lines of their own (or clear of the texts near them at least). Mirrored across its own top the
    // list would stand in rows tried before: it is only moved along.
    const auto together_from = [&](int first, bool own_lines) {
        for (int row = first; on_surface(row + static_cast<int>(lines.size()) - 1); ++row)
            if (place_together(picture, labels, lines, x, top + row * step, right, top + row * step, own_lines))
                return true;
        return false;
    };
    if (together_from(0, true)) {
        labels.Print_held();
        return 0;
    }
    if (without_room == Without_room::give_up) {
        labels.Drop_held(0);
        return lines.size();
    }
    // No rows hold the list alone: the labels are placed afresh clear of as many rows as the list has lines, the
    // first under the first row where no value that must be shown stands, where the list then stands.
    const int kept = static_cast<int>(lines.size());
    int first = 1;
    while (on_surface(first + kept - 1) && labels.Rows_hold_must_show(top + first * step, top + (first + kept) * step))
        ++first;
    const std::vector<Left_out_label> again =
        labels.Place_held_again(std::pair{top + first * step, top + (first + kept) * step});
    lines = Left_out_lines(again, width, width_on(picture));
    if (lines.empty() || together_from(first, true)) {
        labels.Print_held();
        return 0;
    }
    // The lines the diagram draws leave the list no place there either: the labels stand where they stood
    // first, and the list keeps clear of the texts near it at least, or is printed from the first row all the
    // same.
    const std::vector<Left_out_label> last = labels.Place_held_again(std::nullopt);
    labels.Print_held();
    lines = Left_out_lines(last, width, width_on(picture));
    if (together_from(0, false))
        return 0;
    // Curves all across the diagram leave no place for the lines together: each stands in the first row after
    // the one before where it keeps clear of the texts and lines near it, or in that row all the same.
    int row = 0;
    for (const std::string& text : lines) {
        int free_row = row;
        while (on_surface(free_row) &&
               !place_together(picture, labels, {text}, x, top + free_row * step, right, top + free_row * step, false))
            ++free_row;
        if (!on_surface(free_row)) {
            free_row = row;
            picture.text(x, top + free_row * step, text);
        }
        row = free_row + 1;
    }
    return 0;
}
