// The load diagrams of the main window: so far they leave their picture blank.
#include "diagrams/load_case_pictures.h"

void Draw_case_beam(Picture& picture, float&, float&)
{
    picture.clear();
}

void Draw_case_g(Picture& picture, float&, float&)
{
    picture.clear();
}

void Draw_case_q1(Picture& picture, float&, float&)
{
    picture.clear();
}

void Draw_case_q2(Picture& picture, float&, float&)
{
    picture.clear();
}
