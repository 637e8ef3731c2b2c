// Drawing: quads, free geometry, filled rectangles and clip rectangles.

#include "platform/render/RendererImpl.h"

#include <algorithm>
#include <cmath>

namespace gb {

namespace {

Uint8 unit8(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Whether all four corners lie beyond one side of the output: nothing of the quad shows.
bool offOutput(const QuadCorners& c, Size out) {
    if (out.w <= 0 || out.h <= 0) return false;
    const float w = static_cast<float>(out.w), h = static_cast<float>(out.h);
    auto all = [&](auto beyond) { return beyond(c[0]) && beyond(c[1]) && beyond(c[2]) && beyond(c[3]); };
    return all([](Vec2 p) { return p.x <= 0; }) || all([w](Vec2 p) { return p.x >= w; }) ||
           all([](Vec2 p) { return p.y <= 0; }) || all([h](Vec2 p) { return p.y >= h; });
}

} // namespace

SDL_Color Renderer::Impl::vertexColor(Color c, bool textured) const {
    // Premultiplied textures take premultiplied tints; untextured triangles
    // blend straight alpha.
    if (textured && textures->premultiplied()) {
        const float a = std::clamp(c.a, 0.f, 1.f);
        return SDL_Color{unit8(c.r * a), unit8(c.g * a), unit8(c.b * a), unit8(a)};
    }
    return SDL_Color{unit8(c.r), unit8(c.g), unit8(c.b), unit8(c.a)};
}

void Renderer::Impl::applyClip() {
    batch->flush();
    SDL_RenderSetClipRect(renderer.get(), clips.empty() ? nullptr : &clips.back());
}

void Renderer::drawQuad(const Sprite& sprite, const QuadCorners& c, Color tint, Rect uv, BlendMode blend) {
    const TextureView view = impl_->textures->view(sprite);
    SDL_Texture* tex = view.texture;
    if (sprite.valid() && !tex) return; // a text handle that has been dropped
    if (offOutput(c, impl_->viewport)) return;
    if (sprite.missing) {
        tint = Color{1, 1, 1, 1};
        uv = Rect{0, 0, 1, 1};
    }
    SDL_Color color = impl_->vertexColor(tint, tex != nullptr);
    // Premultiplied colour with zero alpha adds onto the frame without
    // covering it, under the same blend mode, so the batch is not broken.
    if (blend == BlendMode::Additive && tex && impl_->textures->premultiplied()) color.a = 0;
    // An opaque image at full alpha covers what is behind it: blending would change nothing.
    const bool unblended =
        tex && color.a == 255 && !sprite.missing && impl_->textures->coverage(sprite).opaque;
    SDL_Vertex* v = impl_->batch->appendQuad(tex, unblended);
    // The sprite's uv, then its place on its texture (an atlas page, maybe).
    const SDL_FPoint a = view.map(uv.x, uv.y), b = view.map(uv.x + uv.w, uv.y + uv.h);
    v[0] = SDL_Vertex{{c[0].x, c[0].y}, color, {a.x, a.y}};
    v[1] = SDL_Vertex{{c[1].x, c[1].y}, color, {b.x, a.y}};
    v[2] = SDL_Vertex{{c[2].x, c[2].y}, color, {b.x, b.y}};
    v[3] = SDL_Vertex{{c[3].x, c[3].y}, color, {a.x, b.y}};
}

void Renderer::drawGeometry(const Sprite& sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    const TextureView view = impl_->textures->view(sprite);
    SDL_Texture* tex = view.texture;
    if (sprite.valid() && !tex) return;
    if (vertices.empty() || indices.empty()) return;
    const int n = static_cast<int>(vertices.size());
    for (int i : indices)
        if (i < 0 || i >= n) return; // a bad mesh draws nothing rather than reading past its end
    SDL_Vertex* out = impl_->batch->append(tex, n, indices);
    for (int i = 0; i < n; ++i) {
        const Vertex& v = vertices[static_cast<std::size_t>(i)];
        const Color color = sprite.missing ? Color{1, 1, 1, 1} : v.color;
        out[i] = SDL_Vertex{{v.position.x, v.position.y},
                            impl_->vertexColor(color, tex != nullptr),
                            tex ? view.map(v.uv.x, v.uv.y) : SDL_FPoint{v.uv.x, v.uv.y}};
    }
}

void Renderer::fillRect(Rect rect, Color color) {
    drawQuad(Sprite{}, corners(rect), color);
}

void Renderer::pushClip(Rect r) {
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
    rect.w = std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - rect.x);
    rect.h = std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - rect.y);
    if (!impl_->clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&impl_->clips.back(), &rect, &both)) both = SDL_Rect{rect.x, rect.y, 0, 0};
        rect = both;
    }
    impl_->clips.push_back(rect);
    impl_->applyClip();
}

void Renderer::popClip() {
    if (impl_->clips.empty()) return;
    impl_->clips.pop_back();
    impl_->applyClip();
}

} // namespace gb
