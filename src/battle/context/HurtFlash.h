#pragma once
// The red flash of a fighter that is hurt, heroes and monsters alike: the
// whole skeleton tinted red at once and back to its own colours 0.1 s of game
// time later. Every hit starts a flash of its own, so with two hits close
// together the first flash to end brings the colours back.

#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

namespace gb {

class SkeletonAnimation;

// A routine for the fighter to start, so it stops with the fighter.
Routine hurtFlash(ComponentRef<SkeletonAnimation> skeleton);

} // namespace gb
