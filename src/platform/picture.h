// A drawing surface with a user scale, as the beam sketch, the diagrams and the printed page use it.
// Coordinates are in the surface's user scale (set by Set_picture_scale); colours are BGR numbers.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/colors.h"

class Picture {
public:
    virtual ~Picture() = default;

    virtual void set_scale(float left, float top, float width, float height) = 0;
    virtual float scale_left() const = 0;
    virtual float scale_top() const = 0;
    virtual float scale_width() const = 0;
    virtual float scale_height() const = 0;

    virtual void clear() = 0;
    virtual void line(double x1, double y1, double x2, double y2, Bgr_color color) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled) = 0;
    virtual void circle(double x, double y, double radius, Bgr_color color) = 0;
    virtual void polygon(const std::vector<std::pair<double, double>>& points, Bgr_color color, bool filled) = 0;
    // Writes text with its top-left corner at (x, y) and moves the current position past it.
    virtual void text(double x, double y, const std::string& text) = 0;
    virtual void set_font(const std::string& name, double size, bool bold) = 0;
    virtual void set_draw_width(int pixels) = 0;
    // Size of a text in user units, for placing labels.
    virtual double text_width(const std::string& text) const = 0;
    virtual double text_height(const std::string& text) const = 0;
};

// Records what is drawn, for tests and for the headless program.
class Recorded_picture : public Picture {
public:
    struct Item {
        std::string kind;  // "line", "box", "circle", "polygon", "text", "clear"
        std::vector<double> coords;
        std::string text;
        Bgr_color color = 0;
    };

    void set_scale(float left, float top, float width, float height) override;
    float scale_left() const override { return left_; }
    float scale_top() const override { return top_; }
    float scale_width() const override { return width_; }
    float scale_height() const override { return height_; }

    void clear() override;
    void line(double x1, double y1, double x2, double y2, Bgr_color color) override;
    void box(double x1, double y1, double x2, double y2, Bgr_color color, bool filled) override;
    void circle(double x, double y, double radius, Bgr_color color) override;
    void polygon(const std::vector<std::pair<double, double>>& points, Bgr_color color, bool filled) override;
    void text(double x, double y, const std::string& text) override;
    void set_font(const std::string&, double, bool) override {}
    void set_draw_width(int) override {}
    double text_width(const std::string& text) const override;
    double text_height(const std::string& text) const override;

    std::vector<Item> items;  // since the last clear
    int clear_count = 0;

private:
    float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};
