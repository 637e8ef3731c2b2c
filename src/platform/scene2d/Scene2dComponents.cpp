/*
 * Hands each world-drawing component type to the one shared ComponentRegistry. A new type of this
 * kind needs its own add line here, or this call leaves it unknown to the registry.
 */
#include "platform/scene2d/Scene2dComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/ParticleSystem.h"
#include "platform/scene2d/ScreenShake.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/scene2d/TextRenderer.h"

namespace gb {

void registerScene2dComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<SpriteRenderer>();
    r.add<TextRenderer>();
    r.add<SkeletonAnimation>();
    r.add<ParticleSystem>();
    r.add<Camera>();
    r.add<CameraController>();
    r.add<ScreenShake>();
}

} // namespace gb
