#pragma once
// Registers the scenery helpers MoveBgr, Rotate, DelayOff and DeadTime.

namespace gb {

void registerSceneryComponents();

} // namespace gb
