#pragma once
// Base of everything the interface draws (images, texts, skeletons): a
// colour, a tint the owning button sets for its pressed and disabled looks,
// and whether pointers can hit it.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/CanvasSpace.h"

#include <nlohmann/json_fwd.hpp>

namespace gb {

class Renderer;

// What a graphic needs to draw itself.
struct UiDrawContext {
    Renderer& renderer;
    CanvasSpace space;
    float alpha = 1; // the canvas groups' alpha above the object

    // Canvas pixels of the object's own space (relative to its pivot, y up)
    // to output pixels.
    Affine2 localToOutput(const GameObject& o) const;
    // The four corners of a local rectangle on the output: image top left,
    // top right, bottom right, bottom left.
    static QuadCorners corners(const Affine2& m, Rect local);
};

class Graphic : public Component {
public:
    Color32 color{255, 255, 255, 255};
    bool raycastTarget = true;

    Color32 getColor() const { return color; }
    void setColor(Color32 c) { color = c; }
    // Multiplies the colour when drawn; not part of the scene's data.
    void setStateTint(Color t) { tint_ = t; }
    Color stateTint() const { return tint_; }
    // Colour times tint times the groups' alpha.
    Color drawColor(const UiDrawContext& ctx) const;

    virtual void draw(UiDrawContext& ctx) = 0;
    void dumpExtra(nlohmann::json& out) const override;

protected:
    void graphicFields(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }
    Color tint_{};
};

} // namespace gb
