// The recording drawing surface.
#include "platform/recorded_picture.h"

#include <utility>

#include "platform/twips.h"

namespace {
// Font sizes are in points, so this turns a size in points into inches before the surface's pixels
// per inch scale it to pixels.
constexpr double points_per_inch = 72.0;
constexpr double mm_per_inch = 25.4;

// Characters, not bytes: "æ" is one character of two bytes in UTF-8.
double characters(const std::string& text)
{
    // A byte of the form 10xxxxxx continues a character begun by an earlier byte, so only ASCII
    // and lead bytes are counted. The count is a double so it multiplies straight into a width.
    double n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            n += 1;
    return n;
}
}

void Recorded_picture::set_pixel_size(double width, double height)
{
    width_ = width;
    height_ = height;
    // Marks the size as fixed, so set_control_size_twips no longer changes it.
    size_set_ = true;
}

void Recorded_picture::set_page_size_mm(double width, double height, double pixels_per_inch)
{
    // Set first because twips_per_pixel and both text metrics also read it. For example, 200 mm at
    // 300 pixels per inch gives 200 / 25.4 * 300 ≈ 2362.2 pixels.
    pixels_per_inch_ = pixels_per_inch;
    set_pixel_size(width / mm_per_inch * pixels_per_inch, height / mm_per_inch * pixels_per_inch);
}

void Recorded_picture::set_control_size_twips(double width, double height)
{
    // A size from set_pixel_size or set_page_size_mm wins over the holding control's size.
    if (size_set_)
        return;
    // The screen's horizontal twips per pixel converts both the width and the height.
    const double tpp = Screen_twips_per_pixel_x();
    width_ = Twips_to_pixels(width, tpp);
    height_ = Twips_to_pixels(height, tpp);
}

double Recorded_picture::twips_per_pixel() const
{
    // Follows the surface's own pixels per inch, so on a printer page a pixel spans fewer twips
    // than on screen.
    return twips_per_inch / pixels_per_inch_;
}

void Recorded_picture::clear_surface()
{
    items.clear();
    // Counts clears, so a test can tell a surface that was cleared and redrawn from one left
    // untouched.
    ++clear_count;
}

Recorded_picture::Item& Recorded_picture::add(std::string kind, std::vector<double> coords, Bgr_color color,
                                              std::optional<Bgr_color> fill)
{
    // Records the drawing state as it stands when the item is added. The returned reference points
    // into items and is only good until the next push_back.
    Item item;
    item.kind = std::move(kind);
    item.coords = std::move(coords);
    item.color = color;
    item.fill = fill;
    item.fore_color = fore_color();
    item.fill_color = fill_color();
    item.fill_style = fill_style();
    item.draw_width = drawn_width();
    item.font = drawn_font();
    item.x_after = current_x();
    item.y_after = current_y();
    item.page = recorded_page();
    items.push_back(std::move(item));
    return items.back();
}

std::vector<double> Recorded_picture::in_pixels(const std::vector<Point>& points) const
{
    std::vector<double> pixels;
    for (const Point& p : points) {
        // Converts each point to surface pixels and flattens the results into x, y pairs, in the
        // same order as coords.
        const Pixel_point q = drawing_to_pixels(p);
        pixels.push_back(q.x);
        pixels.push_back(q.y);
    }
    return pixels;
}

void Recorded_picture::draw_line(Point from, Point to, Bgr_color color)
{
    add("line", {from.first, from.second, to.first, to.second}, color, std::nullopt).pixels = in_pixels({from, to});
}

void Recorded_picture::draw_box(Point corner1, Point corner2, Bgr_color outline, std::optional<Bgr_color> fill)
{
    add("box", {corner1.first, corner1.second, corner2.first, corner2.second}, outline, fill).pixels =
        in_pixels({corner1, corner2});
}

void Recorded_picture::draw_circle(Point centre, double radius, Bgr_color outline, std::optional<Arc_angles> arc,
                                   std::optional<Bgr_color> fill)
{
    // The radius is converted as a length and goes after the centre. An arc's angles stay only in
    // coords.
    std::vector<double> pixels = in_pixels({centre});
    pixels.push_back(drawing_length_to_pixels(radius));
    if (arc)
        add("arc", {centre.first, centre.second, radius, arc->start, arc->end}, outline, fill).pixels = pixels;
    else
        add("circle", {centre.first, centre.second, radius}, outline, fill).pixels = pixels;
}

void Recorded_picture::draw_polygon(const std::vector<Point>& points, Bgr_color outline, std::optional<Bgr_color> fill)
{
    std::vector<double> coords;
    for (const auto& [x, y] : points) {
        coords.push_back(x);
        coords.push_back(y);
    }
    add("polygon", std::move(coords), outline, fill).pixels = in_pixels(points);
}

void Recorded_picture::draw_text(Point top_left, const std::string& text)
{
    // A text item's colour is the current fore colour.
    Item& item = add("text", {top_left.first, top_left.second}, fore_color(), std::nullopt);
    item.text = text;
    item.pixels = in_pixels({top_left});
    // Example: "abc" in a 10-point font at 96 pixels per inch gives 3 * 0.5 * 10 / 72 * 96 = 20
    // pixels wide.
    item.pixels.push_back(text_width_pixels(text));
    item.pixels.push_back(line_height_pixels());
}

double Recorded_picture::text_width_pixels(const std::string& text) const
{
    return characters(text) * char_width_per_point * drawn_font().size / points_per_inch * pixels_per_inch_;
}

double Recorded_picture::line_height_pixels() const
{
    // Example: a 12-point font at 96 pixels per inch gives 1.107 * 12 / 72 * 96 ≈ 17.7 pixels.
    return line_height_per_point * drawn_font().size / points_per_inch * pixels_per_inch_;
}
