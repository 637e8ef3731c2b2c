/*
 * Adds up the area that indexed triangles cover inside the output. Each triangle is clipped
 * against the left, right, top and bottom sides in turn, and what remains is measured with the
 * shoelace formula. Overlapping triangles count each time, so the total can exceed the output's
 * own area.
 */
#include "platform/render/FillArea.h"

#include <array>
#include <cmath>

namespace gb {
namespace {

struct Point {
    float x, y;
};

// A triangle clipped by the four sides of the output has at most seven corners.
using Polygon = std::array<Point, 8>;

// Keeps the part of the polygon on the inner side of one edge (Sutherland-Hodgman).
template <class Inside, class Cross>
int clipEdge(const Polygon& in, int n, Polygon& out, Inside inside, Cross cross) {
    // A crossing is computed only when the two ends lie on different sides, so the divisor in
    // cross is not zero. An empty polygon skips the loop and stays empty.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Point a = in[static_cast<std::size_t>(i)];
        const Point b = in[static_cast<std::size_t>((i + 1) % n)];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[static_cast<std::size_t>(m++)] = a;
        if (ia != ib) out[static_cast<std::size_t>(m++)] = cross(a, b);
    }
    return m;
}

// With w = 2 and h = 4, the triangle (0,0), (4,0), (0,4) becomes (0,0), (2,0), (2,2), (0,4); twice
// is 12 and the area 6.
double clippedArea(Point a, Point b, Point c, float w, float h) {
    Polygon p{a, b, c}, q{};
    int n = 3;
    auto atX = [](float x) {
        return [x](Point s, Point t) { return Point{x, s.y + (t.y - s.y) * (x - s.x) / (t.x - s.x)}; };
    };
    auto atY = [](float y) {
        return [y](Point s, Point t) { return Point{s.x + (t.x - s.x) * (y - s.y) / (t.y - s.y), y}; };
    };
    // The two buffers swap roles on each pass, so after four passes the result is back in p.
    n = clipEdge(
        p, n, q, [](Point v) { return v.x >= 0; }, atX(0));
    n = clipEdge(
        q, n, p, [w](Point v) { return v.x <= w; }, atX(w));
    n = clipEdge(
        p, n, q, [](Point v) { return v.y >= 0; }, atY(0));
    n = clipEdge(
        q, n, p, [h](Point v) { return v.y <= h; }, atY(h));
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Point s = p[static_cast<std::size_t>(i)], t = p[static_cast<std::size_t>((i + 1) % n)];
        twice += static_cast<double>(s.x) * t.y - static_cast<double>(t.x) * s.y;
    }
    // The sum's sign follows the winding, which may go either way.
    return std::fabs(twice) / 2;
}

} // namespace

double coveredPixels(std::span<const SDL_Vertex> vertices, std::span<const int> indices, float width,
                     float height) {
    double total = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto at = [&](std::size_t k) {
            const SDL_FPoint& v = vertices[static_cast<std::size_t>(indices[i + k])].position;
            return Point{v.x, v.y};
        };
        total += clippedArea(at(0), at(1), at(2), width, height);
    }
    return total;
}

} // namespace gb
