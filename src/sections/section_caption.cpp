// The designation of the current section.
#include "sections/section_caption.h"

#include "model/current_section.h"
#include "platform/windows.h"

void Set_section_caption(const std::string& caption)
{
    sec_caption = caption;
    Main_form().set_text("obeam", caption);
}
