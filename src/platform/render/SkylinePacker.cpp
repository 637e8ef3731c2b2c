/*
 * Tracks a page's free space as segments ordered left to right that together span its width.
 * insert asks fitAt how high a rectangle would rest at each segment, takes the smallest y, then
 * raises the skyline there. Gaps bridged by a wide rectangle are not offered again.
 */
#include "platform/render/SkylinePacker.h"

#include <algorithm>

namespace gb {

SkylinePacker::SkylinePacker(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    skyline_.push_back({0, 0, width_});
}

int SkylinePacker::usedHeight() const {
    int y = 0;
    for (const Segment& s : skyline_)
        y = std::max(y, s.y);
    return y;
}

// A rectangle rests on the highest segment it spans. With {0,5,4} and {4,2,6} on a page 10 wide, w
// = 6 gives 5 from the first and 2 from the second.
int SkylinePacker::fitAt(std::size_t i, int w) const {
    if (skyline_[i].x + w > width_) return -1;
    int y = 0;
    for (int left = w; left > 0 && i < skyline_.size(); ++i) {
        y = std::max(y, skyline_[i].y);
        left -= skyline_[i].w;
    }
    return y;
}

std::optional<PackedRect> SkylinePacker::insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    std::size_t best = skyline_.size();
    int bestY = height_, bestX = width_;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const int y = fitAt(i, w);
        if (y < 0 || y + h > height_) continue;
        if (y < bestY || (y == bestY && skyline_[i].x < bestX)) {
            best = i;
            bestY = y;
            bestX = skyline_[i].x;
        }
    }
    if (best == skyline_.size()) return std::nullopt;

    // The new top covers [x, x + w); segments under it are cut or removed.
    const PackedRect placed{bestX, bestY, w, h};
    const int right = bestX + w;
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(best), Segment{bestX, bestY + h, w});
    std::size_t i = best + 1;
    while (i < skyline_.size() && skyline_[i].x < right) {
        Segment& s = skyline_[i];
        // Placing 4 x 3 on an empty page 10 wide adds {0,3,4} and cuts the old segment to {4,0,6}.
        const int end = s.x + s.w;
        if (end <= right) {
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        s.w = end - right;
        s.x = right;
        break;
    }
    // Neighbours at the same height become one segment.
    for (std::size_t k = 0; k + 1 < skyline_.size();) {
        // After a merge k stays put, so the widened segment is also compared with its next
        // neighbour.
        if (skyline_[k].y == skyline_[k + 1].y) {
            skyline_[k].w += skyline_[k + 1].w;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(k + 1));
        } else {
            ++k;
        }
    }
    used_ += static_cast<long>(w) * h;
    return placed;
}

} // namespace gb
