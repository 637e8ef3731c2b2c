// Drawing the canvases: hierarchy order, a child after its parent, canvas
// groups multiplying alpha, masks clipping their children.

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace gb {

void UiSystem::drawCanvases(Renderer& r) {
    setScreenSize(r.windowSize(), r.outputSize());
    // Collected again on each draw, so a canvas added or given another sort order since the last
    // frame counts at once.
    collectCanvases();
    UiDrawContext ctx{r, space_, 1};
    for (Canvas* c : canvases_) {
        if (!c->gameObject().activeInHierarchy()) continue;
        ctx.alpha = 1;
        drawObject(c->gameObject(), ctx);
    }
}

void UiSystem::drawObject(GameObject& o, UiDrawContext& ctx) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    // Put back at the end, so a group dims its own subtree and not its siblings: 0.5 inside 0.5
    // draws at 0.25.
    const float alphaBefore = ctx.alpha;
    if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->enabled()) ctx.alpha *= g->alpha;
    // At zero the whole subtree is skipped, since no group further down could multiply it back up.
    if (ctx.alpha > 0) {
        for (const auto& c : o.components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* g = componentCast<Graphic>(c.get())) g->draw(ctx);
        }
        const RectMask* mask = o.getComponent<RectMask>();
        const bool clip = mask && mask->enabled();
        if (clip) {
            // Pushed after the object's own graphics, so the mask clips the children but not the
            // object itself. The clip is given in output pixels.
            const Rect rc = rectOnCanvas(o);
            const float s = space_.outputScale();
            ctx.renderer.pushClip({rc.x * s, rc.y * s, rc.w * s, rc.h * s});
        }
        for (const auto& ch : o.children())
            drawObject(*ch, ctx);
        if (clip) ctx.renderer.popClip();
    }
    ctx.alpha = alphaBefore;
}

} // namespace gb
