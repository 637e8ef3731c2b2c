#pragma once
// A small skeleton used by the skeleton tests: a body with one arm holding a
// weapon, a hidden glow slot, and animations for events, loops and colours.

#include "platform/skeleton/SkeletonData.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gb::test {

// Bones: root; body at (0, 1); arm at the body's end (0.5 along it), turned
// 90° so it points up; hand 0.4 along the arm.
inline constexpr const char* kFixtureJson = R"({
  "name": "fixture",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 0, "y": 1, "length": 0.5},
    {"name": "arm", "parent": "body", "x": 0.5, "rotation": 90, "length": 0.4},
    {"name": "hand", "parent": "arm", "x": 0.4, "scaleX": 2}
  ],
  "slots": [
    {"name": "back", "bone": "body", "attachment": "torso"},
    {"name": "weapon", "bone": "hand", "attachment": "sword_0", "color": "ff000080"},
    {"name": "hidden", "bone": "arm"}
  ],
  "skins": {"default": {
    "back": {"torso": {"sprite": "t/torso", "width": 0.4, "height": 1.0}},
    "weapon": {"sword_0": {"sprite": "t/sword0", "x": 0.1, "width": 0.2, "height": 0.1},
               "sword_1": {"sprite": "t/sword1", "width": 0.2, "height": 0.1}},
    "hidden": {"glow": {"sprite": "t/glow"}}
  }},
  "animations": {
    "attack": {"duration": 0.6,
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.6, "value": -90}]}},
      "events": [{"time": 0.3, "name": "atk"}, {"time": 0.3, "name": "atk2"}]},
    "walk": {"duration": 0.5,
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0},
                                       {"time": 0.25, "x": 0, "y": 0.1},
                                       {"time": 0.5, "x": 0, "y": 0}],
                         "scale": [{"time": 0, "x": 2, "y": 0.5}]}},
      "events": [{"time": 0.25, "name": "step"}, {"time": 0, "name": "step0"}]},
    "flash": {"duration": 1,
      "slots": {"weapon": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]},
                "hidden": {"attachment": [{"time": 0.5, "name": "glow"}]}}},
    "still": {"duration": 0}
  }
})";

// The glow sprite has no size in the file: 30 × 20 px.
inline SpriteSizeFn fixtureSizes() {
    return [](std::string_view sprite) -> std::optional<Vec2> {
        if (sprite == "t/glow") return Vec2{30, 20};
        return std::nullopt;
    };
}

inline std::shared_ptr<const SkeletonData> loadFixture() {
    std::vector<LoadProblem> errors;
    auto data = SkeletonData::parse(kFixtureJson, "fixture.json", fixtureSizes(), errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.format();
    return data;
}

} // namespace gb::test
