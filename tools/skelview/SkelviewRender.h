#pragma once
// skelview's drawing: an offscreen canvas (SDL's GL renderer through the
// offscreen video driver, the software renderer as a fallback) that draws
// skeleton quads with SDL_RenderGeometry, lines and text, and saves a PNG.

#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonQuad.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace skelview {

class Canvas {
public:
    // Null (with a message in `error`) when no renderer can be had.
    static std::unique_ptr<Canvas> create(int width, int height, const std::filesystem::path& assetsDir,
                                          std::string& error);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const std::string& driver() const { return driver_; }
    void clear(gb::Color32 c);
    void fillRect(gb::Rect r, gb::Color32 c);
    void line(gb::Vec2 a, gb::Vec2 b, gb::Color32 c);
    // Quads with corners already in pixels.
    void quads(std::span<const gb::SkeletonQuad> quads);
    void text(gb::Vec2 topLeft, const std::string& s, gb::Color32 c);
    bool save(const std::filesystem::path& file, std::string& error);

    const std::set<std::string>& missingSprites() const { return missing_; }

    struct Impl; // SDL state

private:
    Canvas() = default;
    void* texture(std::string_view sprite);

    std::unique_ptr<Impl> impl_;
    std::string driver_;
    std::filesystem::path assets_;
    std::map<std::string, void*, std::less<>> textures_;
    std::set<std::string> missing_;
};

} // namespace skelview
