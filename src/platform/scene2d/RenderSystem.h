#pragma once
// Draws the world and moves what the drawing owns: skeleton animation and
// particles after every update, the cameras and their effects after every
// lateUpdate. Add one to the world at start-up:
//
//   world.addSystem(std::make_unique<RenderSystem>(world));
//   ...each frame, after world.tick():
//   renderer.beginFrame(renderSystem.backgroundColor());
//   renderSystem.drawWorld(renderer, Backdrop::Cleared);   // then the canvas on top
//
// Components made before the system was added are picked up when it is.

#include "platform/core/World.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene2d/Drawable.h"
#include "platform/scene2d/WorldView.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gb {

class Renderer;
class Camera;
class CameraEffect;
class CameraListener;

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    static RenderSystem* of(World& w) { return w.system<RenderSystem>(); }

    // Whether drawWorld fills the output with backgroundColor() first, or the
    // frame was cleared to it (a second fill would cost a screen of pixels).
    enum class Backdrop { Fill, Cleared };
    // The whole output: the main camera's background, every drawable by
    // sorting layer, order, depth and creation, then the camera overlays.
    // Without a camera the view is centred on the origin, 5 units high.
    void drawWorld(Renderer& r, Backdrop backdrop = Backdrop::Fill);
    // The main camera's background, opaque; black without a camera.
    Color backgroundColor() const;
    // Window and output size for the cameras' conversions (drawWorld also
    // sets them; headless runs that never draw keep 1280 x 720).
    void setScreenSize(Size window, Size output);

    Camera* mainCamera() const;
    // The view the last drawWorld used (or would use now).
    WorldView currentView() const;

    void afterUpdate() override;
    void afterLateUpdate() override;

    // Registration, from the components' onEnable/onDisable.
    void add(Drawable& d);
    void remove(Drawable& d);
    void add(Camera& c);
    void remove(Camera& c);
    void add(CameraEffect& e);
    void remove(CameraEffect& e);
    void addListener(CameraListener& l);
    void removeListener(CameraListener& l);

    std::size_t drawableCount() const { return drawables_.size(); }
    // Drawables drawn by the last drawWorld.
    std::size_t lastDrawn() const { return lastDrawn_; }

private:
    struct SortEntry {
        int layer;
        int order;
        float z;
        std::uint64_t serial;
        Drawable* drawable;
    };

    // The fill accounting's tag of a sorting layer and kind of drawable.
    int fillTagOf(Renderer& r, int layer, std::string_view kind);
    struct FillTag {
        int layer;
        std::string_view kind;
        int tag;
    };
    std::vector<FillTag> fillTags_;

    World& world_;
    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<CameraEffect*> effects_;
    std::vector<CameraListener*> listeners_;
    // Reused every frame: copies to walk while callbacks change the lists.
    std::vector<Drawable*> scratch_;
    std::vector<CameraListener*> listenerScratch_;
    std::vector<SortEntry> sorted_;
    struct Occluder {
        std::size_t index; // in sorted_
        ScreenRows rows;
    };
    std::vector<Occluder> occluders_;
    std::vector<ScreenRows> hidden_; // the occluders' rows, in drawing order
    Size window_{1280, 720};
    Size output_{1280, 720};
    std::size_t lastDrawn_ = 0;
};

} // namespace gb
