// Cost of one character's frame: advance the animation, pose the skeleton
// and produce its quads, for a humanoid-sized rig of 16 bones and 20 slots
// whose every bone is keyed. Run with --benchmark_repetitions=N to get the
// median (reported as ns per character).

#include "platform/skeleton/AfterimageTrail.h"
#include "platform/skeleton/AnimationState.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A prefix and a number, appended: GCC 12 at -O3 warns falsely on "b" + std::to_string(i).
std::string named(std::string_view prefix, int n) {
    std::string text(prefix);
    return text.append(std::to_string(n));
}

// Builds the rig as JSON in memory and passes it through SkeletonData::fromJson, so no asset file
// is read. Both benchmarks call it before their timed loop, which keeps parsing out of the
// measured time.
std::shared_ptr<const gb::SkeletonData> makeRig() {
    json bones = json::array({{{"name", "b0"}}});
    // The parent index (i - 1) / 2 makes a binary tree: b1 and b2 hang from b0, and b15 from b7,
    // b3, b1 and b0 in turn. Each parent is listed before its children.
    for (int i = 1; i < 16; ++i)
        bones.push_back({{"name", named("b", i)},
                         {"parent", named("b", (i - 1) / 2)},
                         {"x", 0.3},
                         {"rotation", 10 * i},
                         {"length", 0.3}});
    json slots = json::array(), skin = json::object();
    // With i % 16 the slots s16 to s19 wrap round to b0 to b3, so those four bones carry two slots
    // and the others one.
    for (int i = 0; i < 20; ++i) {
        const std::string name = named("s", i);
        slots.push_back({{"name", name}, {"bone", named("b", i % 16)}, {"attachment", "a"}});
        skin[name]["a"] = {{"sprite", "rig/part" + std::to_string(i)},
                           {"x", 0.15},
                           {"rotation", 5},
                           {"width", 0.3},
                           {"height", 0.2}};
        skin[name]["b"] = {{"sprite", "rig/alt" + std::to_string(i)}, {"width", 0.3}, {"height", 0.2}};
    }
    json timelines = json::object();
    for (int i = 0; i < 16; ++i) {
        json rotate = json::array(), translate = json::array();
        // Five keys at 0, 0.25, 0.5, 0.75 and 1.0 s span the whole duration. Rotation swings by 30
        // degrees around the bone's index: for b3 the values run -12, 18, -12, 18, -12, so the
        // last key equals the first and the loop closes without a jump in angle.
        for (int k = 0; k <= 4; ++k) {
            rotate.push_back({{"time", 0.25 * k}, {"value", (k % 2 ? 15 : -15) + i}, {"curve", "easeInOut"}});
            translate.push_back({{"time", 0.5 * k / 2}, {"x", 0.01 * k}, {"y", 0.02 * (k % 2)}});
        }
        timelines[named("b", i)] = {{"rotate", rotate}, {"translate", translate}};
    }
    // nlohmann reads a brace list as an object when each element is a pair starting with a string;
    // json::array states outright that the events are a list.
    const json doc = {{"name", "rig"},
                      {"bones", bones},
                      {"slots", slots},
                      {"skins", {{"default", skin}}},
                      {"animations",
                       {{"run",
                         {{"duration", 1.0},
                          {"bones", timelines},
                          {"events", json::array({{{"time", 0.2}, {"name", "step"}},
                                                  {{"time", 0.7}, {"name", "step"}}})}}}}}};
    std::vector<gb::LoadProblem> errors;
    auto data = gb::SkeletonData::fromJson(doc, "rig.json", {}, errors);
    // Load problems are only printed; whatever the loader returned is still handed back.
    for (const auto& e : errors)
        std::fprintf(stderr, "%s\n", e.format().c_str());
    return data;
}

// update + apply (world transforms) + collectQuads, one character per iteration.
void BM_CharacterFrame(benchmark::State& st) {
    const auto data = makeRig();
    gb::Skeleton skeleton(data);
    gb::AnimationState state(data);
    int steps = 0;
    // The callback gives the two step events real work to do. The count goes to DoNotOptimize
    // after the loop so that it counts as used.
    state.setEventCallback([&](const gb::TrackEntry&, std::string_view) { ++steps; });
    state.setAnimation(0, "run", true);
    skeleton.setRootTransform(gb::Affine2::trs({3, 1}, 0, {-1, 1}));
    std::vector<gb::SkeletonQuad> quads;
    // Reserved before timing, and clear() keeps the capacity, so up to 64 quads fit without an
    // allocation inside the loop.
    quads.reserve(64);
    for (auto _ : st) {
        // A fixed step: 60 iterations play the one-second loop once, so a long run averages over
        // all its poses and events, whatever the machine's speed.
        state.update(1.f / 60.f);
        state.apply(skeleton);
        quads.clear();
        skeleton.collectQuads(quads);
        // Together these two make the written quads count as observed, so the optimizer cannot
        // drop the work that produced them.
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
    // The loop clears at the start of an iteration, not its end, so this is the last frame's
    // count.
    st.counters["quads"] = static_cast<double>(quads.size());
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_CharacterFrame);

// The same with an afterimage trail recording and yielding its poses.
void BM_CharacterFrameWithAfterimages(benchmark::State& st) {
    const auto data = makeRig();
    gb::Skeleton skeleton(data);
    gb::AnimationState state(data);
    gb::AfterimageTrail trail;
    trail.setEnabled(true);
    state.setAnimation(0, "run", true);
    std::vector<gb::SkeletonQuad> quads;
    quads.reserve(256);
    for (auto _ : st) {
        state.update(1.f / 60.f);
        state.apply(skeleton);
        // Comes after apply(), so the trail is handed this frame's pose and not the previous one.
        trail.update(1.f / 60.f, skeleton);
        quads.clear();
        // The trail's quads go into the list ahead of the character's own, and the counter below
        // includes both.
        trail.collectQuads(quads);
        skeleton.collectQuads(quads);
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
    st.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_CharacterFrameWithAfterimages);

} // namespace

BENCHMARK_MAIN();
