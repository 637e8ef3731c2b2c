/*
 * Dresses the menu skeletons from the saved weapon index and keeps them moving. HeroSpartan and
 * HeroWarrior find their SkeletonGraphic in awake, then pass the equipped weapon of hero 0 or 1
 * through Combine to wear, which swaps the slot attachments. HeroFlourish works apart from them,
 * on animation track 0, alternating one-shot flourishes with a looping stance.
 */
#include "heroes/home/HomeHeroes.h"

#include "data/profile/Profile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/SkeletonGraphic.h"

namespace gb {
namespace {

// Sets a slot to the i-th name of a list; an index past the list changes nothing.
void wear(SkeletonGraphic* ske, const std::string& slot, const std::vector<std::string>& names, int i) {
    if (!ske || i < 0 || i >= static_cast<int>(names.size())) return;
    ske->setAttachment(slot, names[static_cast<std::size_t>(i)]);
}

// What a slot shows, for scene dumps.
std::string showing(SkeletonGraphic* ske, const std::string& slot) {
    Skeleton* s = ske ? ske->skeleton() : nullptr;
    return s ? std::string(s->attachment(slot)) : std::string();
}

} // namespace

void HeroSpartan::fields(Fields& f) {
    f("slot", slot)("attachmentSpear", attachmentSpear)("attachmentArmor", attachmentArmor);
    if (f.dumping() && slot.size() >= 2)
        f.shown("spear", showing(ske, slot[0])).shown("armor", showing(ske, slot[1]));
}

void HeroSpartan::awake() {
    ske = gameObject().getComponent<SkeletonGraphic>();
}

void HeroSpartan::onEnable() {
    Combine(profile::equippedWeapon(PrefStore::current(), 0));
}

void HeroSpartan::start() {
    Combine(profile::equippedWeapon(PrefStore::current(), 0));
}

void HeroSpartan::Combine(int i) {
    if (slot.size() < 2) return;
    // Each list is checked on its own: with 5 spears and 3 armour pieces, weapon 4 changes the
    // spear and leaves the armour as it was.
    wear(ske, slot[0], attachmentSpear, i);
    wear(ske, slot[1], attachmentArmor, i);
}

void HeroWarrior::fields(Fields& f) {
    f("slot", slot)("attachmentSword", attachmentSword);
    if (f.dumping()) f.shown("sword", showing(ske, slot));
}

void HeroWarrior::awake() {
    ske = gameObject().getComponent<SkeletonGraphic>();
}

void HeroWarrior::onEnable() {
    Combine(profile::equippedWeapon(PrefStore::current(), 1));
}

void HeroWarrior::Combine(int i) {
    wear(ske, slot, attachmentSword, i);
}

void HeroFlourish::fields(Fields& f) {
    f("animations", animations)("stance", stance)("every", every);
}

void HeroFlourish::flourish() {
    auto* ske = gameObject().getComponent<SkeletonGraphic>();
    if (!ske || animations.empty()) return;
    // Wrapping before use keeps the index inside the list even if it has become shorter. With 3
    // animations the calls play 0, 1, 2, then 3 % 3 = 0.
    next_ %= static_cast<int>(animations.size());
    ske->setAnimation(0, animations[static_cast<std::size_t>(next_++)], false);
    idle_ = 0;
}

void HeroFlourish::onEnable() {
    flourish();
}

void HeroFlourish::update() {
    auto* ske = gameObject().getComponent<SkeletonGraphic>();
    if (!ske) return;
    const TrackEntry* e = ske->current(0);
    // Only a non-looping entry can end here, so the stance, which loops, is not restarted every
    // frame.
    if (e && !e->loop() && e->isComplete()) ske->setAnimation(0, stance, true);
    // Counted from the start of the last flourish, not its end: with `every` at 7 and a 2 s
    // flourish, the stance shows for about 5 s. Unscaled time keeps this independent of the game's
    // time scale.
    idle_ += world().time().unscaledDeltaTime;
    if (idle_ >= every) flourish();
}

void registerHomeHeroComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<HeroSpartan>();
    r.add<HeroWarrior>();
    r.add<HeroFlourish>();
}

} // namespace gb
