// Reading and setting the places of a window's controls in twips, as the start-up layout rows are written:
// left, top, width, height, and the right and bottom edges that later rows refer to.
#pragma once
#include <string>

#include "platform/form.h"

struct Form_placer {
    Form& f;
    double left(const std::string& c) const { return f.left(c); }
    double top(const std::string& c) const { return f.top(c); }
    double width(const std::string& c) const { return f.width(c); }
    double height(const std::string& c) const { return f.height(c); }
    double right(const std::string& c) const { return f.left(c) + f.width(c); }
    double bottom(const std::string& c) const { return f.top(c) + f.height(c); }
    void at(const std::string& c, double l, double t) const
    {
        f.set_left(c, l);
        f.set_top(c, t);
    }
    void place(const std::string& c, double l, double t, double w, double h) const
    {
        at(c, l, t);
        f.set_width(c, w);
        f.set_height(c, h);
    }
};
