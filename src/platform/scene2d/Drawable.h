#pragma once
// Base of everything the world draws: sprites, world text, skeletons and
// particle systems. A drawable names a sorting layer and an order in it; the
// RenderSystem draws by layer, then order, then depth (larger z further
// back), then creation order.

#include "platform/core/Component.h"
#include "platform/scene2d/WorldView.h"

#include <cstdint>
#include <string>

namespace gb {

class Renderer;

struct DrawContext {
    Renderer& renderer;
    const WorldView& view;
    float gameDeltaTime = 0;
};

class Drawable : public Component {
public:
    Drawable();

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Index into kSortingLayers; an unknown name is reported once and drawn
    // in the Default layer.
    int sortingLayerIndex() const;
    std::uint64_t creationSerial() const { return serial_; }

    virtual void draw(DrawContext& ctx) = 0;
    // Advances with the game (world's afterUpdate); dt is game time.
    virtual void advance(float /*dt*/) {}
    // After every lateUpdate and the camera: final placement for this frame.
    virtual void settle(float /*dt*/) {}

    // Subclasses that override these call them too.
    void onEnable() override;
    void onDisable() override;

protected:
    void drawableFields(Fields& f);

private:
    std::uint64_t serial_;
    mutable std::string resolvedName_;
    mutable int resolvedIndex_ = -2;
};

} // namespace gb
