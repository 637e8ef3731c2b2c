#pragma once
// The battle scene's small presentation components: FloatUp (floating
// numbers), FollowCamera (ambient emitters), ReplayOnShow, Bob, PopIn.
// Call once at start-up.

namespace gb {

void registerBattleFxComponents();

} // namespace gb
