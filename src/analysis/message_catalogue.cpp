// The two message catalogues: number -> title and text of one message box, exactly as the program shows them
// (trailing and doubled blanks are part of the texts).
#include "analysis/message_catalogue.h"

#include <map>

#include "model/program_state.h"
#include "platform/messages.h"

namespace {
// The English catalogue, keyed by message number, with each entry holding the title and then the
// text. The numbers group by input dialog: 112 to 120 for uniform loads, 132 to 152 for
// trapezoidal loads, 162 to 174 for point loads and 182 to 196 for moment loads. Of its 31
// numbers, 166 is the only one the Norwegian catalogue lacks.
const std::map<int16_t, Catalogue_message> english = {
    {102, {"Loadfactors ", "Number is  <= 0 "}},
    {112, {"Uniform loads", "Lines of loads have to filled in continuously"}},
    {114, {"Uniform loads", "Only one load for each span"}},
    {116, {"Uniform loads  ", "Span number > number of spans"}},
    {120, {"Uniform loads", "Span number given without loads"}},
    {132, {"Uniform varying loads ", "Lines of loads have to filled in continuously"}},
    {137, {"Uniform varying loads ", "Span number > number of spans"}},
    {138, {"Uniform varying loads ", "a > lenght span"}},
    {140, {"Uniform varying loads  ", "a > b "}},
    {142, {"Uniform varying loads ", "a = b"}},
    {144, {"Uniform varying loads  ", "b = 0.0"}},
    {146, {"Uniform varying loads  ", "b > lenght of span"}},
    {148, {"Uniform varying loads  ", "Overlapping av uniform varying loads"}},
    {150, {"Trapes laster  ", "Span number given without loads"}},
    {152, {"Uniform varying loads  ", "One negative and one positive loadvalue"}},
    {162, {"Point loads  ", "Lines of loads have to filled in continuously"}},
    {163, {"Point loads  ", "Span nr. > number of spans"}},
    {166, {"Point loads  ", "Non acceptable characters value of c"}},
    {168, {"Point loads  ", "c > lenght of span"}},
    {170, {"Point loads ", "c = 0 or c = lenght of span, load on support"}},
    {172, {"Point loads  ", "Span number given without loads"}},
    {174, {"Point loads  ", "Point loads defined at same point on same span "}},
    {182, {"Moment loads  ", "Lines of loads have to filled in continuously"}},
    {184, {"Moment loads  ", "Span nr. > number of spans"}},
    {188, {"Moment loads  ", "d > lenght of span"}},
    {190, {"Moment loads  ", "Span number given without loads"}},
    {192, {"Moment loads  ", "Moment loads defind on same the point on the same span"}},
    {194, {"Moment loads  ", "Moment loads defind on same the suppport between two span"}},
    {196, {"Moment loads  ", "Moment defined on a fixed support"}},
    {200, {"Loads  ", "The calculation will not be executed as permanent loads are not given"}},
    {500, {"Stiffness analysis", "Data  missing, no executing of stiffness analysis"}},
};

// No Norwegian text exists for 166: Norwegian shows the English one (Show_message_nor). A point or moment
// row beyond the spans is refused with the words of the uniform and trapezoidal rows.
const std::map<int16_t, Catalogue_message> norwegian = {
    {102, {"Lasterfaktorer ", "Lastfaktor er 0 or negativ "}},
    {112, {"Jevnt fordelte laster", "Lastlinjer må fylles inn fortløpende"}},
    {114, {"Jevn fordelt laster", "Bare en jevnt fordelt last pr. felt"}},
    {116, {"Jevnt fordelte laster  ", "Felt nr. > antall felt"}},
    {120, {"Jevn fordelte laster", "Felt nr. angitt men ingen laster"}},
    {132, {"Trapes laster ", "Lastlinjer må fylles inn fortløpende"}},
    {137, {"Trapes laster  ", "Felt nr. > antall felt"}},
    {138, {"Trapes laster ", "a > bjelkelengde"}},
    {140, {"Trapes laster  ", "a > b "}},
    {142, {"Trapes laster  ", "a = b"}},
    {144, {"Trapes laster  ", "b = 0.0"}},
    {146, {"Trapes laster  ", "b > feltlengde"}},
    {148, {"Trapes laster  ", "Overlapping av trapeslaster"}},
    {150, {"Trapes laster  ", "Felt nr angitt men ingen laster"}},
    {152, {"Trapes laster  ", "En negativ og posetiv last verdi"}},
    {162, {"Punkt laster  ", "Lastlinjer må fylles inn fortløpende  "}},
    {163, {"Punkt laster  ", "Felt nr. > antall felt"}},
    {168, {"Punkt laster  ", "c > feltlengde"}},
    {170, {"Punkt laster  ", "c = 0 elle c = feltlengde, last på oppleggspunkt"}},
    {172, {"Punkt laster  ", "Felt nr er angitt men ingen last"}},
    {174, {"Punkt laster  ", "Punktlaster angitt på samme punkt i samme felt"}},
    {182, {"Moment laster  ", "Lastlinjer må fylles inn fortløpende  "}},
    {184, {"Moment laster  ", "Felt nr. > antall felt"}},
    {188, {"Moment laster  ", "d > feltlengde"}},
    {190, {"Moment laster  ", "Felt nr er angitt men ingen momentlast"}},
    {192, {"Moment laster  ", "Moment last angitt i samme punkt på samme felt"}},
    {194, {"Moment laster  ", "Momenter  angitt på samme support mellom to felt"}},
    {196, {"Moment laster  ", "Moment angitt på support hvor bjelken er fast innspent"}},
    {200, {"Laster  ", "Beregningen vil ikke utføres da egenlast mangler"}},
    {500, {"Stivhetsanalyse", "Der mangler data for å utføre beregningen,"}},
};

// Returns a pointer into the entry of a namespace-scope const map, so the pointer stays valid for
// as long as the program runs and callers may keep it.
const Catalogue_message* find(const std::map<int16_t, Catalogue_message>& catalogue, int16_t number)
{
    auto it = catalogue.find(number);
    // A number missing from this catalogue gives nullptr instead of an empty message, so callers
    // can tell "no text" apart from "empty text".
    return it == catalogue.end() ? nullptr : &it->second;
}

// A nullptr does nothing, which is how a number missing from every catalogue stays silent.
// Show_message takes the text before the title, so the fields are passed in that order.
void show(const Catalogue_message* message)
{
    if (message)
        Show_message(message->text, message->title, Msg_icon::none);
}
}

// Wrappers that let callers look a number up without seeing the maps.
const Catalogue_message* Find_message_eng(int16_t number) { return find(english, number); }
const Catalogue_message* Find_message_nor(int16_t number) { return find(norwegian, number); }

void Show_message_eng(int16_t number) { show(Find_message_eng(number)); }
void Show_message_nor(int16_t number)
{
    // A refusal is never silent: where Norwegian has no text of its own, the English one tells why.
    const Catalogue_message* norwegian_text = Find_message_nor(number);
    // For example, 166 has no Norwegian entry, so Find_message_nor returns nullptr and the English
    // "Point loads" text is shown. A number in neither catalogue returns nullptr twice and shows
    // nothing.
    show(norwegian_text ? norwegian_text : Find_message_eng(number));
}

void Show_message_current(int16_t number)
{
    // The code must match exactly; any other value, even one differing only in case, shows no box
    // and falls back to neither language.
    if (language_code == "Eng")
        Show_message_eng(number);
    else if (language_code == "Nor")
        Show_message_nor(number);
}
