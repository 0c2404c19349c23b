// The numbered input and analysis messages in English and Norwegian. Callers pick the catalogue by
// language_code; a number neither catalogue has shows nothing, and a number only the English one has shows
// its English text in Norwegian too.
#pragma once
#include <cstdint>
#include <string>

struct Catalogue_message {
    std::string title;
    std::string text;
};

// The entry of a number, or nullptr when that catalogue has none.
const Catalogue_message* Find_message_eng(int16_t number);
const Catalogue_message* Find_message_nor(int16_t number);

// Show the message box of the number (OK button, no icon) and return when it is closed.
void Show_message_eng(int16_t number);
void Show_message_nor(int16_t number);
// The catalogue of the current language ("Eng" or "Nor"; any other code shows nothing).
void Show_message_current(int16_t number);
