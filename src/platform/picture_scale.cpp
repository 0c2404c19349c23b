// Set_picture_scale: the differences are formed in single precision, as the surfaces store them.
#include "platform/picture_scale.h"

void Set_picture_scale(Picture& surface, float left, float top, float right, float bottom)
{
    const float width = right - left;
    const float height = bottom - top;
    surface.set_scale(left, top, width, height);
}
