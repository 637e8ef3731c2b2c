#pragma once
// Base of everything the world draws: sprites, world text, skeletons and
// particle systems. A drawable names a sorting layer and an order in it; the
// RenderSystem draws by layer, then order, then depth (larger z further
// back), then creation order.

#include "platform/core/Component.h"
#include "platform/scene2d/WorldView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace gb {

class Renderer;

// A band of output rows, in pixels from the top (top < bottom).
struct ScreenRows {
    float top = 0, bottom = 0;
};

struct DrawContext {
    Renderer& renderer;
    const WorldView& view;
    float gameDeltaTime = 0;
    // Rows that something drawn later covers edge to edge with opaque pixels: what is drawn there
    // now would not show, so a drawable may leave it out.
    std::span<const ScreenRows> hidden = {};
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
    // The rows of the output this drawable will cover edge to edge with opaque pixels when drawn
    // in this context, if it knows of any (asked before anything is drawn).
    virtual std::optional<ScreenRows> opaqueRows(const DrawContext& /*ctx*/) const { return std::nullopt; }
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
