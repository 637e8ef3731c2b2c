#pragma once
// Small helpers the menu screens share: setting a label, an image or a
// button of a scene object that may be missing, playing the button sound,
// and choosing a text in the player's language.

#include "platform/core/AssetRefs.h"
#include "platform/core/ObjectRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Button;
class Image;
class Text;

namespace menu {

void setText(const ObjectRef& o, std::string_view text);
void setText(const ObjectRef& o, int number);
void setActive(const ObjectRef& o, bool on);
void setSprite(const ObjectRef& o, const SpriteRef& sprite);
void setInteractable(const ObjectRef& o, bool on);
Image* imageOf(const ObjectRef& o);
Text* textOf(const ObjectRef& o);
Button* buttonOf(const ObjectRef& o);
// Entry i of a list of objects, or none past its ends.
ObjectRef at(const std::vector<ObjectRef>& list, int i);
// Child i of an object, or none.
ObjectRef childOf(const ObjectRef& o, std::size_t i);

// Sound 0, every menu button's.
void clickSound();
// English first, Vietnamese second, as the device's language says.
const std::string& pick(const std::string& english, const std::string& vietnamese);
// A notice in the player's language, through the scene's DataGame.
void notice(const std::string& english, const std::string& vietnamese);

} // namespace menu
} // namespace gb
