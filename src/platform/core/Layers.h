#pragma once
// Named layers (up to 32), shared by physics filtering and drawing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gb {

class Layers {
public:
    static constexpr int kMax = 32;
    Layers() { names_[0] = "Default"; }
    // Index of a named layer, or -1.
    int index(std::string_view name) const {
        for (int i = 0; i < kMax; ++i)
            if (names_[i] == name && !name.empty()) return i;
        return -1;
    }
    const std::string& name(int i) const { return names_[static_cast<std::size_t>(i)]; }
    void set(int i, std::string name) { names_[static_cast<std::size_t>(i)] = std::move(name); }
    // Mask of the named layers; unknown names add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const {
        std::uint32_t m = 0;
        for (auto n : names)
            if (int i = index(n); i >= 0) m |= 1u << i;
        return m;
    }

private:
    std::array<std::string, kMax> names_{};
};

} // namespace gb
