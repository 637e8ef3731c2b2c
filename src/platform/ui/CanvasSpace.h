#pragma once
// The interface's coordinate spaces and the conversions between them.
//
// - Window coordinates: what pointer positions use (origin top left, y down).
// - Output pixels: what the renderer draws into (a high-DPI window has more).
// - Canvas pixels: the interface is 720 canvas pixels tall at every window
//   size and 720 x aspect wide (960 at 4:3, 1280 at 16:9, 1680 at 21:9);
//   origin top left, y down. Scripts and pointer events use these.
// - Canvas-world units: where interface objects are placed. Origin at the
//   canvas centre, y up, 100 canvas pixels per unit.

#include "platform/core/Math.h"

namespace gb {

struct CanvasSpace {
    static constexpr float kHeight = 720;          // canvas pixels, always
    static constexpr float kReferenceWidth = 1280; // at 16:9
    static constexpr float kPixelsPerUnit = 100;

    Vec2 window{1280, 720}; // window size, in window coordinates
    Vec2 output{1280, 720}; // output size, in pixels

    float aspect() const { return window.y > 0 ? window.x / window.y : kReferenceWidth / kHeight; }
    Vec2 size() const { return {kHeight * aspect(), kHeight}; }
    // Output pixels per canvas pixel.
    float outputScale() const { return output.y / kHeight; }

    Vec2 windowToCanvas(Vec2 w) const { return window.y > 0 ? w * (kHeight / window.y) : w; }
    Vec2 canvasToWindow(Vec2 c) const { return c * (window.y / kHeight); }
    Vec2 canvasToWorld(Vec2 c) const {
        const Vec2 s = size();
        return {(c.x - s.x / 2) / kPixelsPerUnit, (s.y / 2 - c.y) / kPixelsPerUnit};
    }
    Vec2 worldToCanvas(Vec2 w) const {
        const Vec2 s = size();
        return {w.x * kPixelsPerUnit + s.x / 2, s.y / 2 - w.y * kPixelsPerUnit};
    }
    Vec2 windowToWorld(Vec2 w) const { return canvasToWorld(windowToCanvas(w)); }
    Vec2 worldToWindow(Vec2 w) const { return canvasToWindow(worldToCanvas(w)); }
    Vec2 worldToOutput(Vec2 w) const { return worldToCanvas(w) * outputScale(); }

    // Canvas-world units to canvas pixels as one transform.
    Affine2 worldToCanvasMatrix() const {
        const Vec2 s = size();
        return {kPixelsPerUnit, 0, 0, -kPixelsPerUnit, s.x / 2, s.y / 2};
    }
    Affine2 worldToOutputMatrix() const {
        const float k = outputScale();
        const Affine2 m = worldToCanvasMatrix();
        return {m.a * k, 0, 0, m.d * k, m.tx * k, m.ty * k};
    }

    bool operator==(const CanvasSpace&) const = default;
};

} // namespace gb
