/*
 * Lets menu screens write to scene objects without checking them first. The setters resolve a
 * reference through imageOf, textOf or buttonOf, which return null both for a missing object and
 * for one without that component, and then do nothing. at and childOf answer a bad lookup with an
 * empty reference, so their results can go straight into a setter. Sounds and notices are skipped
 * while their service has no instance.
 */
#include "menus/MenuWidgets.h"

#include "data/DataGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/LanguageController.h"
#include "services/SoundAndMusic.h"

namespace gb::menu {

Image* imageOf(const ObjectRef& o) {
    GameObject* g = o.get();
    return g ? g->getComponent<Image>() : nullptr;
}

Text* textOf(const ObjectRef& o) {
    GameObject* g = o.get();
    return g ? g->getComponent<Text>() : nullptr;
}

Button* buttonOf(const ObjectRef& o) {
    GameObject* g = o.get();
    return g ? g->getComponent<Button>() : nullptr;
}

ObjectRef at(const std::vector<ObjectRef>& list, int i) {
    // With 3 entries, 0 to 2 are found; -1 and 3 give the empty reference.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : ObjectRef();
}

ObjectRef childOf(const ObjectRef& o, std::size_t i) {
    GameObject* g = o.get();
    return g ? ObjectRef(g->child(i)) : ObjectRef();
}

void setText(const ObjectRef& o, std::string_view text) {
    if (Text* t = textOf(o)) t->setText(text);
}

void setText(const ObjectRef& o, int number) {
    // The string converts to string_view, so this reaches the text overload and does not call
    // itself.
    setText(o, std::to_string(number));
}

void setActive(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

void setSprite(const ObjectRef& o, const SpriteRef& sprite) {
    if (Image* i = imageOf(o)) i->setSprite(sprite);
}

void setInteractable(const ObjectRef& o, bool on) {
    if (Button* b = buttonOf(o)) b->setInteractable(on);
}

void clickSound() {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(0);
}

const std::string& pick(const std::string& english, const std::string& vietnamese) {
    return LanguageController::pick(english, vietnamese);
}

void notice(const std::string& english, const std::string& vietnamese) {
    // Both texts are handed over, so the choice of language is not made here.
    if (DataGame::ins) DataGame::ins->HienThongBao(english, vietnamese);
}

} // namespace gb::menu
