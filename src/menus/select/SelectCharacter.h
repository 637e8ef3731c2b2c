#pragma once
// The first screen: pick one of the two heroes, see the hero's model, name and
// level, and go on to the home screen. The choice is saved at once in
// "selecthero"; hero 1 is chosen each time the screen opens.

#include "platform/core/Component.h"

namespace gb {

class SelectCharacter : public Component {
    GB_COMPONENT(SelectCharacter)
public:
    ObjectRef spartan, darkNight; // the hero models
    ObjectRef btnPlay;
    ObjectRef txtNameHero;
    ObjectRef txtLevel;
    ObjectRef spatha1, spatha2;        // shown only with hero 0
    ObjectRef darknight1, darkknight2; // shown only with hero 1
    ObjectRef Loading;

    SelectCharacter();
    void fields(Fields& f) override;
    void start() override;

    void SelectHero(int id);
    void ClickPlay();
};

} // namespace gb
