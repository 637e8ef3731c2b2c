#pragma once
// Helpers for the device-layer tests: a private asset folder with art made
// on the spot and the game's fonts, and PNG pictures read back pixel by pixel.

#include "platform/core/Math.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace gb::test {

// Writes a PNG of width x height from rows of RGBA colours given left to
// right, top to bottom.
inline void writePng(const std::filesystem::path& path, int width, int height,
                     const std::vector<Color32>& px) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(px.size(), static_cast<std::size_t>(width * height));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (std::size_t i = 0; i < px.size(); ++i) {
        const int at = static_cast<int>(i);
        std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + (at / width) * s->pitch + (at % width) * 4;
        p[0] = px[i].r, p[1] = px[i].g, p[2] = px[i].b, p[3] = px[i].a;
    }
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline void writePng(const std::filesystem::path& path, int width, int height,
                     std::initializer_list<Color32> px) {
    writePng(path, width, height, std::vector<Color32>(px));
}

// A PNG of one colour.
inline void writeSolidPng(const std::filesystem::path& path, int width, int height, Color32 colour) {
    writePng(path, width, height, std::vector<Color32>(static_cast<std::size_t>(width * height), colour));
}

// The fonts the build copies beside the game, or the system's copies.
inline void copyFonts(const std::filesystem::path& to) {
    std::filesystem::path from = "/usr/share/fonts/truetype/dejavu";
    if (const char* assets = std::getenv("GB_ASSETS");
        assets && std::filesystem::exists(std::filesystem::path(assets) / "fonts/DejaVuSans.ttf"))
        from = std::filesystem::path(assets) / "fonts";
    std::filesystem::create_directories(to);
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        std::filesystem::copy_file(from / f, to / f, std::filesystem::copy_options::overwrite_existing);
}

// A picture read back from a PNG.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        SDL_Surface* raw = IMG_Load(path.string().c_str());
        if (!raw) {
            ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
            return;
        }
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        width_ = s->w;
        height_ = s->h;
        pixels_.resize(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                pixels_[static_cast<std::size_t>(y * width_ + x)] = Color32{p[0], p[1], p[2], p[3]};
            }
        SDL_FreeSurface(s);
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Color32 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Pixels in the box [x0, x1) x [y0, y1) that differ from colour by more than tolerance.
    int countDiffering(int x0, int y0, int x1, int y1, Color32 colour, int tolerance = 8) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(at(x, y), colour, tolerance)) ++n;
        return n;
    }
    static bool near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

inline std::string describe(Color32 c) {
    std::string text = "(";
    text.append(std::to_string(c.r)).append(", ").append(std::to_string(c.g));
    return text.append(", ").append(std::to_string(c.b)).append(")");
}

} // namespace gb::test
