// Writes the designation of the current section into the model and the main window.
#include "sections/section_caption.h"

#include "model/current_section.h"
#include "platform/windows.h"

void Set_section_caption(const std::string& caption)
{
    sec_caption = caption;
    Main_form().set_text("obeam", caption);
}
