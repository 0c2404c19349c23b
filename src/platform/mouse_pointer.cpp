/*
 * Remembers the last pointer set and passes each change to the screen handler, if one is
 * installed; changes made before it never reach it.
 */
#include "platform/mouse_pointer.h"

namespace {
Mouse_pointer current = Mouse_pointer::normal;
void (*screen_handler)(Mouse_pointer) = nullptr;
}

void Set_mouse_pointer(Mouse_pointer pointer)
{
    current = pointer;
    if (screen_handler)
        screen_handler(pointer);
}

Mouse_pointer Current_mouse_pointer()
{
    return current;
}

void Set_mouse_pointer_handler(void (*show)(Mouse_pointer))
{
    screen_handler = show;
}
