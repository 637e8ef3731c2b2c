#pragma once
// Places rectangles on a fixed-size page, each as low as it will go and then
// as far left (a skyline of the tops placed so far). Plain values, no SDL:
// copy one to try a group of placements and keep the copy only if all fit.

#include <algorithm>
#include <optional>
#include <vector>

namespace gb {

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    // Where a w x h rectangle goes, or nothing if the page has no room.
    std::optional<PackedRect> insert(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels covered by the rectangles placed so far.
    long usedArea() const { return used_; }
    // The lowest row below every rectangle placed so far.
    int usedHeight() const;
    // Keeps later placements above `height` (at least the used height): a page cut to what it holds.
    void cutTo(int height) { height_ = std::max(usedHeight(), std::min(height_, height)); }

private:
    struct Segment {
        int x, y, w; // [x, x + w) of the skyline stands at height y
    };
    // The lowest y at which a rectangle of width w fits starting at segment i,
    // or -1 if it runs past the right edge.
    int fitAt(std::size_t i, int w) const;

    int width_, height_;
    long used_ = 0;
    std::vector<Segment> skyline_;
};

} // namespace gb
