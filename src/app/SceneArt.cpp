#include "app/SceneArt.h"

#include "app/Presentation.h"
#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/scene2d/SkeletonCache.h"

#include <nlohmann/json.hpp>

namespace gb {

void SceneArt::beforeSceneUnload() {
    // What the scene left showed goes with it; what stays (the loading screen) is read again
    // when it is next drawn.
    warmed_.clear();
    wanted_.clear();
    if (renderer_) renderer_->releaseArt();
}

void SceneArt::afterSceneLoad() {
    if (!renderer_) {
        wanted_.clear();
        return;
    }
    // The first frame as it would be drawn, only to learn the sprites it shows; read together
    // with those of the templates the load made instances of.
    renderer_->beginCollectingSprites();
    drawFrame(world_, *renderer_);
    renderer_->endCollectingSprites(wanted_);
    wanted_.clear();
}

void SceneArt::afterLateUpdate() {
    // What this frame's new kinds of instances show (the hero and the map as a battle starts, a
    // kind of monster as it first arrives) is read together before the frame is drawn.
    if (wanted_.empty()) return;
    if (renderer_) renderer_->preloadSprites(wanted_);
    wanted_.clear();
}

void SceneArt::templateInstantiated(std::string_view name) {
    if (warmed_.contains(name)) return;
    warmed_.emplace(name);
    visited_.clear();
    collect(name, wanted_);
}

std::vector<std::string> SceneArt::spritesOf(std::string_view templateName) {
    std::vector<std::string> sprites;
    visited_.clear();
    collect(templateName, sprites);
    return sprites;
}

void SceneArt::collect(std::string_view templateName, std::vector<std::string>& sprites) {
    if (visited_.contains(templateName)) return;
    visited_.emplace(templateName);
    std::vector<LoadProblem> problems; // reported when the template is built
    if (const nlohmann::json* j = assets_.templateJson(templateName, problems)) collectJson(*j, {}, sprites);
}

void SceneArt::collectJson(const nlohmann::json& j, std::string_view key, std::vector<std::string>& sprites) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            collectJson(it.value(), it.key(), sprites);
    } else if (j.is_array()) {
        for (const auto& v : j)
            collectJson(v, key, sprites);
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (key == "skeleton") {
            if (const auto skeleton = sharedSkeleton(s)) {
                for (const AttachmentData& a : skeleton->attachments())
                    sprites.push_back(a.sprite);
            }
        } else if (key == "name" || key == "type") {
            // An object's or a component's own name, never a reference.
        } else if (assets_.hasTemplate(s)) {
            collect(s, sprites);
        } else if (assets_.hasSprite(s)) {
            sprites.push_back(s);
        }
    }
}

} // namespace gb
