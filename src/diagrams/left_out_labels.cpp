// The list of a drawing's labels that were left out: its lines, and their place.
#include "diagrams/left_out_labels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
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
// already (the first of its group does), its kind, which a count of the items not shown names, and whether
// it is a value that must be shown, which a list names and never only counts.
struct Item {
    std::string text;
    bool starts_group;
    std::string group;
    std::string kind;
    bool must_show;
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

// The labels in the order a list too short for all of them names them: the values that must be shown first
// (each span's extremes), then the other extremes of every group (its largest value, then its next largest,
// and so on, by size whatever the sign), then those without a value, each group's in the order of the list.
std::vector<Left_out_label> extremes_first(const std::vector<Left_out_label>& in_order)
{
    std::vector<size_t> rank(in_order.size());
    std::vector<size_t> by_size(in_order.size());
    std::iota(by_size.begin(), by_size.end(), 0);
    std::stable_sort(by_size.begin(), by_size.end(), [&](size_t a, size_t b) {
        const Left_out_label &la = in_order[a], &lb = in_order[b];
        if (la.must_show != lb.must_show)
            return la.must_show;
        const std::optional<double>&va = la.value, &vb = lb.value;
        return va && (!vb || std::fabs(*va) > std::fabs(*vb));
    });
    // Per group: the items ranked so far. Those that must be shown come before the others of every group.
    std::map<std::string, size_t> taken;
    size_t must_show = 0;
    for (const Left_out_label& label : in_order)
        must_show += label.must_show;
    for (const size_t i : by_size)
        rank[i] = in_order[i].must_show ? taken[in_order[i].group]++ : must_show + taken[in_order[i].group]++;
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
    return {text + words_of(labels[i].text), starts_group, group, labels[i].group, labels[i].must_show};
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
// line ending with the count of the rest after as many whole items as fit before it. `named`, where given,
// receives how many of the items the lines name: the first ones.
std::vector<std::string> shortened_lines(const std::vector<Item>& items, double width,
                                         const std::function<double(const std::string&)>& width_of,
                                         size_t most_lines, size_t* named = nullptr)
{
    most_lines = std::max<size_t>(most_lines, 1);
    Lines first(width, width_of);
    for (const Item& item : items) {
        first.add(item);
        if (first.lines.size() > most_lines)
            break;
    }
    if (named)
        *named = items.size();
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
    if (named)
        *named = next;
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

// The lines of the list of these items (Left_out_lines); `named` as for shortened_lines.
std::vector<std::string> lines_of(const List_items& list, double width,
                                  const std::function<double(const std::string&)>& width_of, size_t most_lines,
                                  size_t* named = nullptr)
{
    most_lines = std::max<size_t>(most_lines, 1);
    // The lines up to one past the most kept: a list that needs more names the extremes first.
    Lines all(width, width_of);
    for (const Item& item : list.in_order) {
        all.add(item);
        if (all.lines.size() > most_lines)
            break;
    }
    if (all.lines.size() <= most_lines) {
        if (named)
            *named = list.in_order.size();
        return all.lines;
    }
    return shortened_lines(list.extremes_first, width, width_of, most_lines, named);
}

// How many of the items must be shown: the first ones of the extremes first.
size_t must_show_count(const List_items& list)
{
    return static_cast<size_t>(
        std::count_if(list.in_order.begin(), list.in_order.end(), [](const Item& item) { return item.must_show; }));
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
// that is taken; their boxes `clearance_mm` clear of every line. Whether they found a place.
bool place_together(Picture& picture, Label_layout& labels, const std::vector<std::string>& lines, double x,
                    double y, double right, double mirror_y, bool own_lines = true, double clearance_mm = 0)
{
    labels.set_group({});
    Begin_label(picture, {.mirror_y = mirror_y, .left = x, .right = right, .own_lines = own_lines,
                          .clearance_mm = clearance_mm});
    for (size_t i = 0; i < lines.size(); ++i)
        Label_text(picture, x, y + static_cast<double>(i) * line_step(picture), lines[i]);
    // While the layout holds what it places, a try that found no place is taken back: placed afresh, its lines
    // would come back as labels.
    const size_t held = labels.Held_count();
    if (labels.Place().empty())
        return true;
    labels.Drop_held(held);
    return false;
}

// On paper a list keeps this far from every curve, axis and tick: a line against its letters makes them read as
// a value of the curve.
constexpr double paper_list_clearance_mm = 0.3;

std::function<double(const std::string&)> width_on(const Picture& picture)
{
    return [&picture](const std::string& text) { return picture.text_width(text); };
}
}

namespace {
// The list of the labels a layout left out, placed on the screen between two heights: its forms, the rows
// between the heights free of other texts, and the room made for it.
class Screen_list {
public:
    Screen_list(Picture& picture, Label_layout& labels, double x, double right)
        : picture_(picture), labels_(labels), x_(x), right_(right), width_(std::fabs(right - x)),
          step_(line_step(picture)), measure_([this](const std::string& text) { return width_of(text); })
    {
    }
    Screen_list(const Screen_list&) = delete;
    Screen_list& operator=(const Screen_list&) = delete;

    // The list where it finds a place between `bottom` and `top` (Place_labels_and_list_left_out_on_screen,
    // after the labels were placed and held). Without `last_resort`, where no row is left for the list, even
    // with room made for it, nothing is printed, the labels are held where they stood first, and false returned.
    bool place(const std::vector<Left_out_label>& left_out, double bottom, double top, Without_room without_room,
               bool last_resort = true);

    // The list in the rows between `bottom` and `top` that no other text shares, in the first of its forms that
    // finds a place there.
    bool in_free_rows(const std::vector<Left_out_label>& left_out, double bottom, double top)
    {
        set_rows(bottom, top);
        return named(left_out, [&](const std::vector<std::string>& lines) { return placed(lines); }, most_free_rows_);
    }

private:
    // Each text measured once: the forms below measure the same lines again and again, and a screen measures
    // a text by laying out its glyphs, which took most of a crowded pass's drawing.
    double width_of(const std::string& text)
    {
        const auto [at, added] = measured_.try_emplace(text, 0.0);
        if (added)
            at->second = picture_.text_width(text);
        return at->second;
    }
    const std::function<double(const std::string&)>& measure() const { return measure_; }

    // The rows between the edges, counted from the bottom one up, and the height of a row's top.
    void set_rows(double bottom, double top)
    {
        bottom_ = bottom;
        top_ = top;
        rows_ = step_ != 0 ? static_cast<int>(std::floor(std::fabs((top - bottom) / step_) + 1e-9)) : 0;
        find_free_rows();
        tried_.clear();
    }
    double row_top(int row) const { return bottom_ - (row + 1) * step_; }

    // Which rows no other text shares, found once for every form of the list: most rows of a crowded
    // picture are taken, and trying a form there measures its lines and searches along the row for nothing.
    // The longest run of free rows, counted from the bottom edge or hanging from the top edge, is the most
    // lines a form of the list may have.
    void find_free_rows()
    {
        free_rows_.assign(static_cast<size_t>(std::max(rows_, 0)), false);
        size_t run = 0, run_from_top = 0;
        most_free_rows_ = 0;
        for (int row = 0; row < rows_; ++row) {
            const bool free = !labels_.Row_taken(row_top(row), bottom_ - row * step_);
            free_rows_[static_cast<size_t>(row)] = free;
            run = free ? run + 1 : 0;
            run_from_top = labels_.Row_taken(top_ + row * step_, top_ + (row + 1) * step_) ? 0 : run_from_top + 1;
            most_free_rows_ = std::max({most_free_rows_, run, run_from_top});
        }
    }
    bool all_free(int first, int count) const
    {
        for (int row = first; row < first + count; ++row)
            if (row >= rows_ || !free_rows_[static_cast<size_t>(row)])
                return false;
        return true;
    }

    bool placed(const std::vector<std::string>& lines)
    {
        if (std::find(tried_.begin(), tried_.end(), lines) != tried_.end())
            return false;
        tried_.push_back(lines);
        const int count = static_cast<int>(lines.size());
        const double height = count * step_;
        // Standing on the bottom edge or mirrored over that, else hanging from the top edge or mirrored under
        // that; else in the first free rows from the bottom up.
        if ((all_free(0, count) || all_free(count, count)) &&
            place_together(picture_, labels_, lines, x_, bottom_ - height, right_, bottom_ - height))
            return true;
        if (place_together(picture_, labels_, lines, x_, top_, right_, top_ + height))
            return true;
        for (int row = 1; row + count <= rows_; ++row)
            if (all_free(row, count) && place_together(picture_, labels_, lines, x_, row_top(row + count - 1), right_,
                                                       row_top(row + count - 1)))
                return true;
        return false;
    }

    // The list in its forms from the whole of it to a single line naming one item before the count of the rest,
    // each made only when the one before found no place: on fewer lines, then on a single shorter one, which
    // holds fewer items but finds room between the lines a diagram draws down to its edge. A form that would
    // only count a value that must be shown is none.
    bool named(const std::vector<Left_out_label>& labels_left_out,
               const std::function<bool(const std::vector<std::string>&)>& place, size_t most_lines)
    {
        if (most_lines == 0)
            return false;
        // Its items made once for all the forms, and the whole list once.
        const List_items items = list_items(labels_left_out);
        const size_t must_show = must_show_count(items);
        const std::vector<std::string> whole = whole_lines(items.in_order, width_, measure());
        for (size_t most = std::min(most_lines, whole.size()); most >= 1; --most) {
            size_t named_count = items.in_order.size();
            const std::vector<std::string> form =
                most == whole.size() ? whole
                                     : shortened_lines(items.extremes_first, width_, measure(), most, &named_count);
            if (named_count < must_show)
                break;
            if (place(form))
                return true;
        }
        for (const double share : {0.75, 0.5, 0.25}) {
            size_t named_count = 0;
            const std::vector<std::string> line = lines_of(items, share * width_, measure(), 1, &named_count);
            if (counts_alone(line.front()) || named_count < must_show)
                break;
            if (place(line))
                return true;
        }
        return false;
    }

    // The count alone, naming its kinds (no item fits on a line of no width), or where values that must be shown
    // are left out, a single line naming them before the count of the rest.
    std::vector<std::string> count_of(const std::vector<Left_out_label>& labels_left_out)
    {
        const List_items items = list_items(labels_left_out);
        return lines_of(items, must_show_count(items) > 0 ? width_ : 0, measure(), 1);
    }

    Picture& picture_;
    Label_layout& labels_;
    double x_, right_, width_, step_;
    std::unordered_map<std::string, double> measured_;
    std::function<double(const std::string&)> measure_;
    double bottom_ = 0, top_ = 0;
    int rows_ = 0;
    std::vector<bool> free_rows_;
    size_t most_free_rows_ = 0;
    std::vector<std::vector<std::string>> tried_;
};

bool holds_must_show(const std::vector<Left_out_label>& labels_left_out)
{
    return std::any_of(labels_left_out.begin(), labels_left_out.end(),
                       [](const Left_out_label& l) { return l.must_show; });
}

bool Screen_list::place(const std::vector<Left_out_label>& left_out, double bottom, double top,
                        Without_room without_room, bool last_resort)
{
    set_rows(bottom, top);
    const auto in_rows = [&](const std::vector<std::string>& lines) { return placed(lines); };
    if (named(left_out, in_rows, most_free_rows_)) {
        labels_.Print_held();
        return true;
    }
    if (without_room == Without_room::give_up && on_one_line(left_out, width_, measure())) {
        labels_.Drop_held(0);
        return false;
    }
    // No row holds a line naming an item alone: the labels are placed afresh clear of the lowest row where no
    // value that must be shown stands and the lines drawn leave room for the count (no axis runs across it),
    // which the list then takes on a line of its own; or its count in the first row free for it, naming the
    // kinds. Where no row leaves that room, the lowest row where no value that must be shown stands.
    const double count_width = width_of(count_of(left_out).front());
    const auto has_room = [&](int row, bool lines_too) {
        return !labels_.Rows_hold_must_show(row_top(row), bottom_ - row * step_) &&
               (!lines_too || labels_.Room_between_lines(row_top(row), bottom_ - row * step_) >= count_width);
    };
    int kept = 0;
    while (kept < rows_ && !has_room(kept, true))
        ++kept;
    if (kept == rows_ && !last_resort)
        return false;
    if (kept == rows_)
        for (kept = 0; kept + 1 < rows_ && !has_room(kept, false);)
            ++kept;
    const double kept_top = row_top(kept);
    const std::vector<Left_out_label> again = labels_.Place_held_again(std::pair{kept_top + step_, kept_top});
    if (again.empty()) {
        labels_.Print_held();
        return true;
    }
    const auto on_kept_row = [&](const std::vector<std::string>& lines) {
        return place_together(picture_, labels_, lines, x_, kept_top, right_, kept_top);
    };
    find_free_rows();
    tried_.clear();
    if (named(again, on_kept_row, 1) || placed(count_of(again))) {
        labels_.Print_held();
        return true;
    }
    if (!last_resort) {
        labels_.Place_held_again(std::nullopt);
        return false;
    }
    // The lines the diagram draws leave the list no row of its own: the labels stand where they stood first,
    // and the count, naming its kinds (or the values that must be shown, which are never only counted), keeps
    // clear of the texts and lines near it in the lowest row where it finds a place, or stands in the lowest row
    // all the same.
    const std::vector<Left_out_label> last = labels_.Place_held_again(std::nullopt);
    labels_.Print_held();
    const auto near_texts = [&](const std::vector<std::string>& lines) {
        for (int row = 0; row < rows_; ++row)
            if (place_together(picture_, labels_, lines, x_, row_top(row), right_, row_top(row), false))
                return true;
        return false;
    };
    // Labels of no kind (a drawing's letters) may be only counted where that finds a place and their names do not.
    const std::vector<std::string> count = count_of(last);
    const bool of_kinds = holds_must_show(last) || std::any_of(last.begin(), last.end(), [](const Left_out_label& l) {
                              return !l.group.empty();
                          });
    const std::string counted = more_not_shown(last.size());
    if (!near_texts(count) && (of_kinds || !near_texts({counted})))
        picture_.text(x_, row_top(0), of_kinds ? count.front() : counted);
    return true;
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
    return Screen_list(picture, labels, x, right).place(left_out, bottom, top, without_room);
}

void Place_labels_and_lists_in_their_parts_on_screen(Picture& picture, Label_layout& labels, double x, double right,
                                                    const std::vector<List_part>& parts)
{
    const std::vector<Left_out_label> left_out = labels.Place_and_hold();
    if (left_out.empty()) {
        labels.Print_held();
        return;
    }
    Screen_list list(picture, labels, x, right);
    double bottom = parts.empty() ? 0 : parts.front().bottom, top = parts.empty() ? 0 : parts.front().top;
    for (const List_part& part : parts) {
        bottom = std::min(bottom, part.bottom);
        top = std::max(top, part.top);
    }
    const auto of_part = [&](const List_part& part) {
        std::vector<Left_out_label> labels_of_part;
        std::copy_if(left_out.begin(), left_out.end(), std::back_inserter(labels_of_part),
                     [&](const Left_out_label& l) { return l.group == part.group; });
        return labels_of_part;
    };
    // A single group's list stands in its own part, where the reader looks for its values, with room made for
    // it there where no row is free; or else anywhere in the picture, as every line of it names its group.
    const auto single = std::find_if(parts.begin(), parts.end(),
                                     [&](const List_part& part) { return of_part(part).size() == left_out.size(); });
    if (single != parts.end()) {
        if (!list.place(left_out, single->bottom, single->top, Without_room::make_room, false))
            list.place(left_out, bottom, top, Without_room::make_room);
        return;
    }
    // Several groups' lists each in the free rows of its own part, or else of the picture, held until every one
    // has found its place; where one finds none, one list of them all where it finds a place, room made for it
    // as for any list.
    labels.Hold_labels(true);
    bool every_list = true;
    for (const List_part& part : parts) {
        const std::vector<Left_out_label> labels_of_part = of_part(part);
        if (!labels_of_part.empty() && !list.in_free_rows(labels_of_part, part.bottom, part.top) &&
            !list.in_free_rows(labels_of_part, bottom, top)) {
            every_list = false;
            break;
        }
    }
    labels.Hold_labels(false);
    if (every_list) {
        labels.Print_held();
        return;
    }
    labels.Drop_held(1);
    list.place(left_out, bottom, top, Without_room::make_room);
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
            if (place_together(picture, labels, lines, x, top + row * step, right, top + row * step, own_lines,
                               paper_list_clearance_mm))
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
               !place_together(picture, labels, {text}, x, top + free_row * step, right, top + free_row * step, false,
                               paper_list_clearance_mm))
            ++free_row;
        if (!on_surface(free_row)) {
            free_row = row;
            picture.text(x, top + free_row * step, text);
        }
        row = free_row + 1;
    }
    return 0;
}
