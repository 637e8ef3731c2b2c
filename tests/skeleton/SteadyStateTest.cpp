// A character's frame (advance, pose, quads, afterimages, events) makes no
// heap allocation once it has warmed up.

#include "platform/skeleton/AfterimageTrail.h"
#include "platform/skeleton/AnimationState.h"
#include "skeleton/Fixture.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocation functions (malloc and free
// on both sides, whatever the compiler infers about the pairing).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace gb {
namespace {

TEST(SkeletonSteadyState, FramesAllocateNothingAfterWarmUp) {
    auto data = test::loadFixture();
    Skeleton skeleton(data);
    AnimationState state(data);
    AfterimageTrail trail;
    trail.setEnabled(true);
    int events = 0;
    state.setEventCallback([&](const TrackEntry&, std::string_view name) {
        ++events;
        if (name == "atk") state.setAnimation(0, "walk", true);
    });
    std::vector<SkeletonQuad> quads;
    auto frame = [&](int i) {
        if (i % 90 == 0) state.setAnimation(0, "attack", false);
        state.update(1.f / 60.f);
        skeleton.setRootTransform(Affine2::trs({i * 0.01f, 0}, 0, {i % 2 ? 1.f : -1.f, 1}));
        state.apply(skeleton);
        skeleton.setAttachment("weapon", i % 2 ? "sword_1" : "sword_0");
        trail.update(1.f / 60.f, skeleton);
        quads.clear();
        skeleton.collectQuads(quads);
        trail.collectQuads(quads);
    };
    for (int i = 0; i < 120; ++i)
        frame(i);
    const long before = g_allocations.load();
    const int eventsBefore = events;
    for (int i = 120; i < 600; ++i)
        frame(i);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(events, eventsBefore); // the frames did raise events
}

} // namespace
} // namespace gb
