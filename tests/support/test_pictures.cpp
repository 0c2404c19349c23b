// The test pictures.
#include "support/test_pictures.h"

#include "platform/picture_registry.h"

namespace {
void draw_pic_test(Picture& p)
{
    p.set_scale(0, 0, 100, 100);
    // One filled box covers the whole scale, so every quarter of the picture is drawn.
    p.box(0, 0, 100, 100, color_dark_red, true);
}

void draw_pic_test_label(Picture& p)
{
    p.clear();
    p.set_scale(0, 0, 100, 100);
    p.set_font("Arial", 8, false);
    p.set_draw_width(2);
    p.text(10, 10, "Ab");
    p.line(10, 80, 90, 80);
}
}

void Draw_another_test_picture(Picture& p)
{
    p.set_scale(0, 0, 100, 100);
    // A single diagonal from one corner of the scale to the other.
    p.line(0, 0, 100, 100);
}

void Register_test_pictures()
{
    // Both are designed on the same square of test_picture_design_twips.
    Register_picture("pic_test", draw_pic_test, test_picture_design_twips, test_picture_design_twips);
    Register_picture("pic_test_label", draw_pic_test_label, test_picture_design_twips, test_picture_design_twips);
}
