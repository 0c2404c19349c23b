// How a line of a drawing's list of labels left out reads, on screen and on paper, in English and in
// Norwegian: "Not shown: " (first line only), the name of the kind of values it lists, then its items
// "span 3: x = 0.180" joined by "; " (the first of another kind after its name), a count of the items not
// shown naming their kinds ("+3 point loads, 1 moment load not shown") at most at its end; or that count
// alone. The kinds are the diagrams' symbols on screen (M, V, w) and their names on paper, the span lengths
// (L), the buckling sketch's factors (k-top, k-bot), and the load dialogs' frame captions without their
// units, after the load case on paper; a count names them in small letters, one of a kind in the singular.
#pragma once
#include <cstddef>
#include <regex>
#include <string>

// Whether a text is a line of such a list: it names a span or counts the items not shown.
inline bool In_left_out_list(const std::string& text)
{
    static const std::regex list_words("(span|felt) [1-5]: |Not shown|not shown|Ikke vist|ikke vist");
    return std::regex_search(text, list_words);
}

// Whether the line reads as a whole line of the list and holds nothing else: no other text runs into it
// (a value, a caption), and it names its kind.
inline bool Is_whole_left_out_line(const std::string& line)
{
    static const std::string kind =
        "(M|V|w|L|k-top|k-bot|Moment|Shear|Skjær|Deflection|Nedbøyning|((G|Q1|Q2) )?(Uniform loads|Trapezoidal "
        "loads|Point loads|Moment loads|Jevn fordelte laster|Trapes laster|Punkt laster|Moment laster))";
    static const std::string value = "(x = )?-?[0-9]+([.,][0-9]+)?( = L / [0-9]+)?";
    static const std::string item = "(span|felt) [1-5]: " + value;
    static const std::string counted_kind =
        "(M|V|w|L|k-top|k-bot|(uniform|trapezoidal|point|moment) loads?|(jevn fordelte|trapes|punkt|moment) "
        "last(er)?)";
    static const std::string count = "\\+[1-9][0-9]* " + counted_kind + "(, [1-9][0-9]* " + counted_kind +
                                     ")* (not shown|ikke vist)";
    static const std::regex whole("^((Not shown|Ikke vist): )?" + kind + " " + item + "(; (" + kind + " )?" + item +
                                  ")*(; " + count + ")?$|^" + count + "$");
    return std::regex_match(line, whole);
}

// How many items the count at the end of a list says are not shown ("+2 point loads, 1 moment load not
// shown": 3); 0 without a count.
inline size_t Counted_not_shown(const std::string& list)
{
    static const std::regex count("\\+([0-9][0-9, a-zæøåMVwL]*) (not shown|ikke vist)");
    static const std::regex number("[0-9]+");
    std::smatch found;
    if (!std::regex_search(list, found, count))
        return 0;
    const std::string numbers = found[1];
    size_t counted = 0;
    for (auto n = std::sregex_iterator(numbers.begin(), numbers.end(), number); n != std::sregex_iterator(); ++n)
        counted += static_cast<size_t>(std::stoi(n->str()));
    return counted;
}

// Whether the lines of a list (each ended by a line break) name an item of `kind` on span `span` ("k-bot span 4:
// 0.70", or "span 4: 0.70" after an item of that kind; "felt" in Norwegian), or count one of that kind ("+2
// k-bot", ", 1 k-bot").
inline bool Names_or_counts(const std::string& list, const std::string& kind, int span)
{
    static const std::regex item("^(?:Not shown: |Ikke vist: )?(.*?) ?(?:span|felt) ([1-5]): ");
    std::string current;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find_first_of(";\n", start), list.size());
        std::string piece = list.substr(start, end - start);
        piece.erase(0, piece.find_first_not_of(' '));
        std::smatch m;
        if (std::regex_search(piece, m, item)) {
            if (m[1].length() > 0)
                current = m[1];
            if (current == kind && std::stoi(m[2]) == span)
                return true;
        }
        start = end + 1;
    }
    return std::regex_search(list, std::regex("(\\+|, )[1-9][0-9]* " + kind + "( |,)"));
}

