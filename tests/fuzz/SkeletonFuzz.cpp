// Skeletons: the input read as a skeleton file; one that loads is posed in
// every animation, on two tracks, across its length and past its end.

#include "fuzz/FuzzSupport.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonQuad.h"
#include "platform/skeleton/SpriteSize.h"

// Parses the input once and plays the result through one Skeleton and one AnimationState, so each
// animation starts from the pose and tracks the previous one left. Nothing is compared: the target
// only looks for input that makes these calls crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gb;
    // Static, so the size lookup is set up on the first input and reused by the later ones.
    static const SpriteSizeFn sizes = pngSpriteSizes(fuzz::assetsRoot());
    std::vector<LoadProblem> problems;
    const auto skeletonData =
        SkeletonData::parse(fuzz::text(data, size), "skeletons/fuzz.json", sizes, problems);
    if (!skeletonData) return 0;
    Skeleton skeleton(skeletonData);
    AnimationState state(skeletonData);
    int events = 0;
    state.setEventCallback([&](const TrackEntry&, std::string_view) { ++events; });
    std::vector<SkeletonQuad> quads;
    for (const auto& animation : skeletonData->animations()) {
        state.setAnimation(0, animation.name, true);
        state.setAnimation(1, skeletonData->animations().front().name, false);
        // The steps add up to 0, 0.1, 0.35, 1.35 and 11.35 s; the zero step applies the starting
        // pose before any time has passed.
        for (float dt : {0.f, 0.1f, 0.25f, 1.f, 10.f}) {
            state.update(dt);
            state.apply(skeleton);
            quads.clear();
            skeleton.collectQuads(quads);
        }
    }
    for (const auto& slot : skeletonData->slots())
        for (int a : slot.attachments)
            skeleton.setAttachment(slot.name, skeletonData->attachments()[a].name);
    return 0;
}
