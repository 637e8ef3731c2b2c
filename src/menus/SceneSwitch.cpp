/*
 * Handles two scene-level requests: loading a scene named by a message, and starting a screen's
 * music.
 */
#include "menus/SceneSwitch.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "services/SoundAndMusic.h"

#include <string>

namespace gb {

SceneSwitch::SceneSwitch() {
    onMessage("LoadScene", [](const MessageArg& arg) {
        std::string scene;
        if (const auto* s = std::get_if<std::string>(&arg)) scene = *s;
        // Number 3 becomes the name "3". An argument that is neither text nor int leaves the name
        // empty, and the message is ignored.
        if (const auto* i = std::get_if<int>(&arg)) scene = std::to_string(*i);
        // While a load is pending, further clicks neither sound nor load.
        if (!scene.empty() && !world().sceneLoadPending()) {
            if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(0);
            world().loadScene(scene, true);
        }
    });
}

void MusicOnStart::fields(Fields& f) {
    f("index", index);
}

void MusicOnStart::start() {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectBG(index);
}

} // namespace gb
