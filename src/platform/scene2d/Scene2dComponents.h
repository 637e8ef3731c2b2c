#pragma once
// Registers the world-drawing component types with the component registry:
// SpriteRenderer, TextRenderer, SkeletonAnimation, ParticleSystem, Camera,
// CameraController, ScreenShake.

namespace gb {

void registerScene2dComponents();

} // namespace gb
