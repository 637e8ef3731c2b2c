/*
 * Keeps a drawable registered with its world's RenderSystem while it is enabled, and turns its
 * sorting layer name into an index on demand, so the name may change at any time.
 */
#include "platform/scene2d/Drawable.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/scene2d/SortingLayers.h"

namespace gb {
namespace {
std::uint64_t g_nextSerial = 1;
} // namespace

Drawable::Drawable() : serial_(g_nextSerial++) {}

int Drawable::sortingLayerIndex() const {
    // -2 means not resolved yet. The fallback index is cached with the name, so an unknown layer
    // logs again only after the name changes.
    if (resolvedIndex_ == -2 || resolvedName_ != sortingLayer) {
        resolvedName_ = sortingLayer;
        resolvedIndex_ = gb::sortingLayerIndex(sortingLayer);
        if (resolvedIndex_ < 0) {
            logError("unknown sorting layer \"" + sortingLayer + "\" on " + gameObject().name() +
                     "; drawn in Default");
            resolvedIndex_ = kDefaultSortingLayer;
        }
    }
    return resolvedIndex_;
}

void Drawable::onEnable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->add(*this);
}

void Drawable::onDisable() {
    if (auto* rs = RenderSystem::of(gameObject().world())) rs->remove(*this);
}

void Drawable::drawableFields(Fields& f) {
    f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

} // namespace gb
