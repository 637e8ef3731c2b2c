/*
 * Tints the skeleton, waits, then resolves the reference a second time, because the component may
 * have gone meanwhile; if it has, the tint is not reset.
 */
#include "battle/context/HurtFlash.h"

#include "platform/core/Math.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {
namespace {
constexpr Color32 kHurtTint{231, 32, 32, 255};
constexpr Color32 kNoTint{255, 255, 255, 255};
constexpr float kFlashSeconds = 0.1f;
} // namespace

Routine hurtFlash(ComponentRef<SkeletonAnimation> skeleton) {
    if (SkeletonAnimation* s = skeleton.get()) s->setTint(Color(kHurtTint));
    co_await wait(kFlashSeconds);
    if (SkeletonAnimation* s = skeleton.get()) s->setTint(Color(kNoTint));
}

} // namespace gb
