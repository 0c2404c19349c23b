// The section outlines: polygons with filleted corners, each fillet an arc tangent to both of its edges.
#include "dialogs/sections/section_outlines.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
// An arc is drawn as chords of at most this angle: smooth at the size of a dialog's drawing.
constexpr double chord_angle = pi / 12;
// Corners whose edges turn by less than this are straight and get no fillet.
constexpr double least_turn = 1e-6;

// A polygon corner with the radius its fillet asks for; a radius of 0 (or below, or NaN) leaves
// the corner sharp, because fillet rejects any radius that is not above 0.
struct Corner {
    double x, z;
    double radius = 0;
};

// `from` lies on the edge back to the previous corner and `to` on the edge on to the next;
// `radius` is the one actually used, which may be smaller than the corner asked for.
struct Fillet {
    Section_point from, to, centre;
    double radius;
};

Section_point minus(Section_point a, Section_point b)
{
    return {a.x - b.x, a.z - b.z};
}

double length(Section_point v)
{
    return std::hypot(v.x, v.z);
}

// The arc of `radius` tangent to both edges at the corner. A radius too large for its edges shrinks until
// its tangent points lie within the nearer half of each edge, so that two fillets of one edge never cross.
std::optional<Fillet> fillet(Section_point previous, Section_point corner, Section_point next, double radius)
{
    const Section_point e1 = minus(previous, corner), e2 = minus(next, corner);
    const double l1 = length(e1), l2 = length(e2);
    // A zero-length edge has no direction, so such a corner stays a single point, as does a corner
    // with no positive radius.
    if (!(radius > 0) || !(l1 > 0) || !(l2 > 0))
        return std::nullopt;
    const Section_point u1{e1.x / l1, e1.z / l1}, u2{e2.x / l2, e2.z / l2};
    // The angle between the two edges at the corner; the clamp keeps acos inside its domain when
    // rounding pushes the dot product just past ±1.
    const double angle = std::acos(std::clamp(u1.x * u2.x + u1.z * u2.z, -1.0, 1.0));
    // Edges that fold back on each other or run straight on have no tangent arc.
    if (angle < least_turn || angle > pi - least_turn)
        return std::nullopt;
    // Distance from the corner to each tangent point; e.g. a right angle gives tan(pi/4) = 1, so
    // radius 10 needs 10 along each edge, but with edges 40 and 12 long the room is 6, the tangent
    // shrinks to 6 and r below becomes 6.
    double tangent = radius / std::tan(angle / 2);
    const double room = 0.5 * std::min(l1, l2);
    if (tangent > room)
        tangent = room;
    // The radius is worked back from the shortened tangent so that the arc still touches both
    // edges at the tangent points.
    const double r = tangent * std::tan(angle / 2);
    // The sum of the unit edge vectors runs along the bisector, into the corner's angle; the
    // centre lies r / sin(angle/2) along it, r·√2 for a right angle.
    const Section_point bisector{u1.x + u2.x, u1.z + u2.z};
    const double bl = length(bisector);
    const double to_centre = r / std::sin(angle / 2);
    return Fillet{{corner.x + u1.x * tangent, corner.z + u1.z * tangent},
                  {corner.x + u2.x * tangent, corner.z + u2.z * tangent},
                  {corner.x + bisector.x / bl * to_centre, corner.z + bisector.z / bl * to_centre},
                  r};
}

void add_arc(Section_outline& out, const Fillet& f)
{
    // Angles of the two tangent points about the centre; the sweep is wrapped into [-pi, pi] so
    // the arc takes the short way, inside the corner, in either turning direction.
    const double a1 = std::atan2(f.from.z - f.centre.z, f.from.x - f.centre.x);
    const double a2 = std::atan2(f.to.z - f.centre.z, f.to.x - f.centre.x);
    double sweep = a2 - a1;
    while (sweep > pi)
        sweep -= 2 * pi;
    while (sweep < -pi)
        sweep += 2 * pi;
    // At least 2 chords; a right-angle fillet sweeps pi/2 and gets 6, i.e. 7 points from `from` to
    // `to`, both included, so the outline runs on from the previous edge into the next.
    const int chords = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / chord_angle)));
    for (int i = 0; i <= chords; ++i) {
        const double a = a1 + sweep * i / chords;
        out.push_back({f.centre.x + f.radius * std::cos(a), f.centre.z + f.radius * std::sin(a)});
    }
}

Section_outline rounded(const std::vector<Corner>& corners)
{
    // A point equal to the one before it (a web flush with a flange's edge) is left out.
    std::vector<Corner> c;
    for (const Corner& corner : corners)
        if (c.empty() || corner.x != c.back().x || corner.z != c.back().z)
            c.push_back(corner);
    // The closing edge is implied, so a last point equal to the first is dropped as well; an empty
    // list yields an empty outline.
    while (c.size() > 1 && c.front().x == c.back().x && c.front().z == c.back().z)
        c.pop_back();

    Section_outline out;
    const std::size_t n = c.size();
    // The neighbours wrap around; adding n before subtracting 1 keeps the unsigned index from
    // underflowing at i = 0.
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& p = c[(i + n - 1) % n];
        const Corner& q = c[i];
        const Corner& r = c[(i + 1) % n];
        if (auto f = fillet({p.x, p.z}, {q.x, q.z}, {r.x, r.z}, q.radius))
            add_arc(out, *f);
        else
            out.push_back({q.x, q.z});
    }
    return out;
}

// The thickness of a sloped flange at its tip and where it meets the web, from the thickness at the middle of
// the outstand.
struct Flange_faces {
    double tip, root;
};

// The face slopes about the middle of the outstand; e.g. tf 10, outstand 40, slope 0.14 give a tip
// of 7.2 and a root of 12.8.
Flange_faces flange_faces(double tf, double outstand, double slope)
{
    return {tf - slope * outstand / 2, tf + slope * outstand / 2};
}

// The point of the fillet at `corner`, or the corner where it has none.
Section_point fillet_point(Section_point previous, Section_point corner, Section_point next, double radius)
{
    return Fillet_middle(previous, corner, next, radius).value_or(corner);
}
}

// Traced from the top flange's upper left corner across and down the right side; only the inner
// corners at flange tips and web roots carry radii, the outer corners stay sharp.
Section_outline I_outline(const I_shape& s)
{
    const double w = s.tw / 2, t = s.b_top / 2, b = s.b_bottom / 2;
    const Flange_faces top = flange_faces(s.tf_top, t - w, s.slope);
    const Flange_faces bottom = flange_faces(s.tf_bottom, b - w, s.slope);
    return rounded({{-t, 0},
                    {t, 0},
                    {t, top.tip, s.r_toe},
                    {w, top.root, s.r},
                    {w, s.h - bottom.root, s.r},
                    {b, s.h - bottom.tip, s.r_toe},
                    {b, s.h},
                    {-b, s.h},
                    {-b, s.h - bottom.tip, s.r_toe},
                    {-w, s.h - bottom.root, s.r},
                    {-w, top.root, s.r},
                    {-t, top.tip, s.r_toe}});
}

Section_outline Channel_outline(const Channel_shape& s)
{
    const Flange_faces f = flange_faces(s.tf, s.b - s.tw, s.slope);
    return rounded({{0, 0},
                    {s.b, 0},
                    {s.b, f.tip, s.r_toe},
                    {s.tw, f.root, s.r},
                    {s.tw, s.h - f.root, s.r},
                    {s.b, s.h - f.tip, s.r_toe},
                    {s.b, s.h},
                    {0, s.h}});
}

// The same corner, with the same neighbours as in I_outline, so the leader lands on the drawn arc.
Section_point I_root_point(const I_shape& s)
{
    const double w = s.tw / 2, t = s.b_top / 2, b = s.b_bottom / 2;
    const Flange_faces top = flange_faces(s.tf_top, t - w, s.slope);
    const Flange_faces bottom = flange_faces(s.tf_bottom, b - w, s.slope);
    return fillet_point({w, top.root}, {w, s.h - bottom.root}, {b, s.h - bottom.tip}, s.r);
}

Section_point I_toe_point(const I_shape& s)
{
    const double w = s.tw / 2, t = s.b_top / 2;
    const Flange_faces top = flange_faces(s.tf_top, t - w, s.slope);
    return fillet_point({t, 0}, {t, top.tip}, {w, top.root}, s.r_toe);
}

Section_point Channel_root_point(const Channel_shape& s)
{
    const Flange_faces f = flange_faces(s.tf, s.b - s.tw, s.slope);
    return fillet_point({s.tw, f.root}, {s.tw, s.h - f.root}, {s.b, s.h - f.tip}, s.r);
}

Section_point Channel_toe_point(const Channel_shape& s)
{
    const Flange_faces f = flange_faces(s.tf, s.b - s.tw, s.slope);
    return fillet_point({s.b, 0}, {s.b, f.tip}, {s.tw, f.root}, s.r_toe);
}

// All corners sharp; rounded only drops the repeated points where c is 0 or a web stands flush
// with the bottom flange's edge.
Section_outline Box_outside(const Box_shape& s)
{
    const double t = s.b1 / 2, wl = s.web_left(), wr = s.web_right();
    const double bl = s.bottom_left, br = s.bottom_right(), under = s.h - s.tf2;
    return rounded({{-t, 0},
                    {t, 0},
                    {t, s.tf1},
                    {wr, s.tf1},
                    {wr, under},
                    {br, under},
                    {br, s.h},
                    {bl, s.h},
                    {bl, under},
                    {wl, under},
                    {wl, s.tf1},
                    {-t, s.tf1}});
}

Section_outline Box_hollow(const Box_shape& s)
{
    // The webs' inner faces stand tw in from their outer faces; the hollow spans between the
    // flanges.
    return Rounded_rectangle(s.web_left() + s.tw, s.tf1, s.web_right() - s.tw, s.h - s.tf2, 0);
}

Section_outline Rounded_rectangle(double left, double top, double right, double bottom, double radius)
{
    return rounded({{left, top, radius}, {right, top, radius}, {right, bottom, radius}, {left, bottom, radius}});
}

std::optional<Section_point> Fillet_middle(Section_point previous, Section_point corner, Section_point next,
                                           double radius)
{
    const auto f = fillet(previous, corner, next, radius);
    if (!f)
        return std::nullopt;
    // The arc's middle lies on the bisector, one radius from the centre towards the corner; the
    // centre is never at the corner, so d is above 0.
    const Section_point away = minus(corner, f->centre);
    const double d = length(away);
    return Section_point{f->centre.x + away.x / d * f->radius, f->centre.z + away.z / d * f->radius};
}

Section_bounds Bounds_of(const Section_outline& outline)
{
    // An empty outline gives all-zero bounds; top is the least z because z runs down the section.
    Section_bounds b{0, 0, 0, 0};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Section_point& p = outline[i];
        if (i == 0) {
            b = {p.x, p.z, p.x, p.z};
            continue;
        }
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.z);
        b.bottom = std::max(b.bottom, p.z);
    }
    return b;
}

Section_view Fit_section(const Section_bounds& bounds, double left, double top, double right, double bottom)
{
    const double w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    // Zero-width, zero-height or NaN bounds get scale 1 with the origin at the rectangle's centre.
    if (!(w > 0) || !(h > 0))
        return {(left + right) / 2, (top + bottom) / 2, 1};
    // The smaller ratio lets both sides fit; e.g. bounds 200 × 100 in a 1000 × 1000 rectangle give
    // scale min(5, 10) = 5, and the offsets put the bounds' centre on the rectangle's centre.
    const double scale = std::min((right - left) / w, (bottom - top) / h);
    return {(left + right) / 2 - scale * (bounds.left + bounds.right) / 2,
            (top + bottom) / 2 - scale * (bounds.top + bounds.bottom) / 2, scale};
}

void Draw_outline(Picture& p, const Section_view& view, const Section_outline& outline, Bgr_color line,
                  std::optional<Bgr_color> fill)
{
    std::vector<Picture::Point> points;
    points.reserve(outline.size());
    for (const Section_point& point : outline)
        points.push_back(view.at(point));
    if (!fill) {
        p.polygon(points, line, false);
        return;
    }
    // The picture's fill colour is put back afterwards, so drawing a filled outline leaves it as
    // found.
    const Bgr_color kept = p.fill_color();
    p.set_fill_color(*fill);
    p.polygon(points, line, true);
    p.set_fill_color(kept);
}
