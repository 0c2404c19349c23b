// User coordinates of a drawing surface from its left, top, right and bottom values. A bottom below the top
// gives a negative height, so y grows upwards (the printed page: 0, 290, 200, 0).
#pragma once
#include "platform/picture.h"

void Set_picture_scale(Picture& surface, float left, float top, float right, float bottom);
