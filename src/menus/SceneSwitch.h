#pragma once
// Small menu helpers: a scene switch that buttons reach by message (the way
// to the gallery), and the music a screen starts with.

#include "platform/core/Component.h"

namespace gb {

// Answers "LoadScene" with the scene's number or name; the load shows the
// loading screen while it happens.
class SceneSwitch : public Component {
    GB_COMPONENT(SceneSwitch)
public:
    SceneSwitch();
};

// Starts music clip `index` of the audio player on its first frame.
class MusicOnStart : public Component {
    GB_COMPONENT(MusicOnStart)
public:
    int index = 0;
    void fields(Fields& f) override;
    void start() override;
};

} // namespace gb
