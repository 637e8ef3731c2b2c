// Scene files name the drawing components and their fields: a template
// that uses all of them loads without a problem and behaves as written.

#include "platform/core/SceneLoader.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/ParticleSystem.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/scene2d/SortingLayers.h"
#include "scene2d/Scene2dFixture.h"

#include <fstream>

namespace gb {
namespace {

class LoadTest : public test::Scene2dTest {};

TEST_F(LoadTest, TemplatesSetEveryDrawingComponentUpFromData) {
    // The template names its components by type string, so both sets are registered before the
    // loader has to resolve those names.
    registerPhysicsComponents();
    registerScene2dComponents();
    std::filesystem::create_directories(assetsRoot() / "templates");
    // An ofstream does not create missing folders, hence the call above. This one is a temporary,
    // so it is flushed and closed at the end of the statement, before the loader reads the file.
    std::ofstream(assetsRoot() / "templates/LootTest.json") << R"({
      "name": "LootTest",
      "components": [
        {"type": "ParticleSystem", "duration": 2, "looping": false, "maxParticles": 20,
         "startLifetime": [1, 2], "startSpeed": [1, 3], "startSize": [0.1, 0.2],
         "startColor": [255, 220, 0, 255], "gravity": [0, -5], "shape": 2, "angle": 30,
         "bursts": [{"time": 0, "count": 5}, {"time": 0.1, "count": 2}],
         "colorOverLife": [{"t": 0, "color": [255, 255, 255, 255]}, {"t": 1, "color": [255, 255, 255, 0]}],
         "sizeOverLife": [{"t": 0, "size": 1}, {"t": 1, "size": 0.5}],
         "material": "additive", "texture": "t/white", "textureRect": [0, 0, 2, 2],
         "killOnTrigger": true, "sortingLayer": "Effects", "sortingOrder": 3},
        {"type": "SpriteRenderer", "sprite": "t/red", "size": [1, 1], "tiled": true, "flipX": true},
        {"type": "TextRenderer", "text": "+7", "fontSize": 0.4, "outline": true},
        {"type": "SkeletonAnimation", "skeleton": "dummy", "animation": "stand", "loop": true, "timeScale": 1.5}
      ],
      "children": [{"name": "cam", "components": [
        {"type": "Camera", "orthographicSize": 6},
        {"type": "CameraController", "smoothTime": 0.2, "shake": {"strength": [0.1, 0.2], "duration": 0.4}},
        {"type": "ScreenShake", "duration": 0.2}]}]
    })";
    SceneLoader loader(world, catalog_);
    std::vector<LoadProblem> problems;
    GameObject* loot = loader.instantiate("LootTest", {1, 1, 0}, nullptr, &problems);
    // Each problem is a non-fatal failure, so the whole list is printed before the null check
    // below can end the test.
    for (const auto& p : problems)
        ADD_FAILURE() << p.format();
    ASSERT_NE(loot, nullptr);
    auto* ps = loot->getComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->bursts.size(), 2u);
    EXPECT_EQ(ps->sortingLayerIndex(), sortingLayerIndex("Effects"));
    // At 60 frames a second this is 0.2 s: the bursts at 0 and 0.1 s have both fired, 5 + 2 = 7,
    // and the shortest lifetime of 1 s has let none expire.
    frames(12);
    EXPECT_EQ(ps->particleCount(), 7u);
    EXPECT_EQ(loot->getComponent<SkeletonAnimation>()->current(0)->name(), "stand");
    EXPECT_EQ(loot->getComponent<SkeletonAnimation>()->timeScale(), 1.5f);
    auto* ctl = loot->child(0)->getComponent<CameraController>();
    EXPECT_EQ(ctl->shakePreset.strength, (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(Camera::main()->orthographicSize, 6);

    // The ItemDrop way: a single burst of 3 and a smaller start size, set on the first frame.
    GameObject* again = loader.instantiate("LootTest", {0, 0, 0}, nullptr, &problems);
    // Both setters run before this copy gets its first frame, so the burst at time 0 has not yet
    // used the template's values.
    auto* p2 = again->getComponent<ParticleSystem>();
    p2->setStartSize(0.3f);
    p2->setBursts({{0, 3}});
    // Half a second is past the template's second burst and short of the 1 s minimum lifetime. A
    // count of 3 therefore shows that the new list replaced the old one; appending would give 3 +
    // 5 + 2 = 10.
    frames(30);
    EXPECT_EQ(p2->particleCount(), 3u);
    // The start size is compared, since sizeOverLife shrinks what is drawn as a particle ages.
    for (const Particle& p : p2->particles())
        EXPECT_EQ(p.startSize, 0.3f);
}

} // namespace
} // namespace gb
