// Keys and focus of the main window's beam fields.
#include "input/beam_field_keys.h"

#include <string>

#include "input/load_key_navigation.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/record_codec.h"
#include "platform/windows.h"

namespace {
constexpr int16_t key_digit_1 = '1';
constexpr int16_t key_digit_9 = '9';
constexpr int16_t last_span_count_option = max_spans - 1;  // "5"

std::string span_box(int index)
{
    return Control_name("Txtfelt", index);
}

void store_text(const char* field, std::string& target)
{
    Form& main = Main_form();
    main.set_back_color(field, color_white);
    target = Fixed_length_text_of_box(main.text(field), target, project_text_length);
}
}

void Span_count_key_press(int16_t index, int16_t& key)
{
    Zolm_check(index >= 0 && index <= last_span_count_option, "a span-count option that does not exist");
    Form& main = Main_form();
    if (key == key_enter) {
        // Option "5" has no span box of its own to lead to; Enter goes round to option "1".
        main.set_focus(index == last_span_count_option ? Control_name("Optfelt", 0) : span_box(0));
        key = 0;
        return;
    }
    // Every option, "4" included, takes a digit as the first span length being typed.
    if (Key_goes_to_first_span_box(key)) {
        main.set_focus(span_box(0));
        main.set_text(span_box(0), std::string(1, static_cast<char>(key)));
    }
}

bool Key_goes_to_first_span_box(int16_t key)
{
    return key >= key_digit_1 && key <= key_digit_9;
}

void Span_length_key_press(int16_t index, int16_t& key)
{
    Zolm_check(index >= 0 && index < max_spans, "a span-length box that does not exist");
    if (index <= span_count - 2)
        Key_to_next_control(Main_form(), span_box(index + 1), key);
    else if (index == span_count - 1 && key == key_enter)
        Key_to_next_control(Main_form(), "Picfelt", key);
    // Tab in the last box goes its way on to the support buttons, the next stops of the window.
}

void Identification_key_press(int16_t& key)
{
    if (key != key_enter)
        return;
    Zolm_check(span_count >= 1 && span_count <= max_spans, "a span count of 1 to 5");
    key = 0;
    Main_form().set_focus(Control_name("Optfelt", span_count - 1));
}

void Project_name_key_press(int16_t& key)
{
    if (key != key_enter)
        return;
    key = 0;
    Main_form().set_focus("txtid");
}

void Span_length_got_focus(int16_t index)
{
    if (busy)
        return;
    Main_form().set_back_color(span_box(index), color_bright_green);
}

void Project_name_lost_focus()
{
    store_text("txtprosjekt", project_name);
}

void Identification_lost_focus()
{
    store_text("txtid", identification);
}
