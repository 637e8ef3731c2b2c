/*
 * Turns battle values into widget changes: fills, texts, sprites, and active or clickable flags.
 * Calls on a skill button or a diamond slot go through skillButton() or diamondSlot(), which look
 * the child objects up afresh and leave empty references for what is absent. The widgets belong to
 * the caller and are held by reference, so they must outlive the Hud.
 */
#include "battle/hud/Hud.h"

#include "battle/BattleUi.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rounding.h"

#include <sstream>
#include <string>

namespace gb {
namespace {

// Only the low end is limited: -5 of 100 reads "0/100", while a value above max is printed as it
// is.
std::string outOf(int value, int max) {
    return std::to_string(value < 0 ? 0 : value) + "/" + std::to_string(max);
}

// A zero max gives an empty bar instead of a division by zero. The ratio itself is not clamped
// here, so 120 of 100 gives 1.2.
float fraction(float value, float max) {
    return max != 0 ? value / max : 0.f;
}

// An empty parent gives an empty child, so lookups can be chained without a check at each step.
ObjectRef childOf(const ObjectRef& parent, std::size_t index) {
    GameObject* p = parent.get();
    return ObjectRef(p ? p->child(index) : nullptr);
}

} // namespace

void HudFields::visitHud(Fields& f) {
    f("icon", icon)("iconhero", iconhero)("txtLevelHero", txtLevelHero);
    f("imgHp", imgHp)("imgMp", imgMp)("imgExp", imgExp)("TextHP", TextHP)("TextMP", TextMP);
    f("Skill", Skill)("jumpChar0", jumpChar0)("jumpChar1", jumpChar1);
    f("imgHPBoss", imgHPBoss)("parentItem", parentItem);
}

Hud::SkillButton Hud::skillButton(int n) const {
    SkillButton b;
    if (n < 0 || n >= static_cast<int>(w_.Skill.size())) return b;
    b.button = w_.Skill[static_cast<std::size_t>(n)];
    b.icon = childOf(b.button, 0);
    // Buttons 0 and 4 end here with only their icon filled in; their overlay, lock and countdown
    // stay empty.
    if (n < 1 || n > 3) return b;
    b.overlay = childOf(b.button, 1);
    if (n == 1) {
        b.countdown = childOf(b.button, 2);
    } else {
        b.lock = childOf(b.button, 2);
        b.countdown = childOf(b.button, 3);
    }
    return b;
}

Hud::DiamondSlot Hud::diamondSlot(int k) const {
    // A negative k has to be caught before the cast, which would turn -1 into a huge index. The
    // empty slot then yields an empty icon and count.
    const ObjectRef slot = k >= 0 ? childOf(w_.parentItem, static_cast<std::size_t>(k)) : ObjectRef();
    return {childOf(slot, 0), childOf(slot, 1)};
}

void Hud::showPortrait(int hero) {
    if (hero >= 0 && hero < static_cast<int>(w_.iconhero.size()))
        ui::setSprite(w_.icon, w_.iconhero[static_cast<std::size_t>(hero)]);
}

void Hud::showHeroLevel(int level) {
    ui::setText(w_.txtLevelHero, std::to_string(level));
}

void Hud::showHealth(int hp, int max) {
    ui::setFill(w_.imgHp, fraction(static_cast<float>(hp), static_cast<float>(max)));
    ui::setText(w_.TextHP, outOf(hp, max));
}

void Hud::showMana(int mana, int max) {
    showManaBar(mana, max);
    ui::setText(w_.TextMP, outOf(mana, max));
}

void Hud::showManaBar(int mana, int max) {
    ui::setFill(w_.imgMp, fraction(static_cast<float>(mana), static_cast<float>(max)));
}

void Hud::showExp(int exp, int max) {
    ui::setFill(w_.imgExp, fraction(static_cast<float>(exp), static_cast<float>(max)));
}

void Hud::showStartTexts(int health, int mana) {
    ui::setText(w_.TextHP, std::to_string(health) + "/" + std::to_string(health));
    ui::setText(w_.TextMP, std::to_string(mana) + "/" + std::to_string(mana));
}

void Hud::setButtonIcon(int n, const SpriteRef& sprite) {
    const SkillButton b = skillButton(n);
    if (b.button) ui::setSprite(b.icon, sprite);
}

// Hero 0 has its own jump icon; every other index shares jumpChar1.
void Hud::setJumpIcon(int hero) {
    setButtonIcon(4, hero == 0 ? w_.jumpChar0 : w_.jumpChar1);
}

void Hud::setSkillOpen(int n, bool open) {
    const SkillButton b = skillButton(n);
    if (!b.button) return;
    ui::setInteractable(b.button, open);
    // Closing stops here, so a lock hidden by an earlier opening stays hidden.
    if (!open) return;
    if (GameObject* lock = b.lock.get()) lock->setActive(false);
    if (GameObject* icon = b.icon.get()) icon->setActive(true);
}

void Hud::setClickable(int n, bool on) {
    ui::setInteractable(skillButton(n).button, on);
}

void Hud::showCountdown(int n, bool shown) {
    if (GameObject* t = skillButton(n).countdown.get()) t->setActive(shown);
}

void Hud::setCountdown(int n, float seconds) {
    // Rounding to whole tenths first hides float drift: 4.8999996 becomes 49 and prints as "4.9",
    // while 50 prints as "5". Ties go to the even tenth, so 0.25 shows "0.2".
    const double tenths = roundHalfEven(10.0 * static_cast<double>(seconds));
    std::ostringstream s;
    s << tenths / 10.0;
    ui::setText(skillButton(n).countdown, s.str());
}

void Hud::drainOverlay(int n, float seconds, std::function<void()> done) {
    ui::tweenFill(skillButton(n).overlay, 1, 0, seconds, std::move(done));
}

// Switches on the bar's parent, the whole panel; the bar's own active flag is not touched.
void Hud::showBossBar() {
    if (GameObject* bar = w_.imgHPBoss.get())
        if (GameObject* panel = bar->parent()) panel->setActive(true);
}

void Hud::showBossHealth(float hp, float max) {
    ui::setFill(w_.imgHPBoss, fraction(hp, max));
}

void Hud::setDiamondIcon(int k, const SpriteRef& icon) {
    const ObjectRef image = diamondSlot(k).icon;
    // The sprite goes in before the resize, because the native size is taken from the sprite the
    // image holds.
    ui::setSprite(image, icon);
    ui::setNativeSize(image);
}

void Hud::setDiamondCount(int k, int count) {
    std::string text = "x"; // appended: GCC 12 at -O3 misreads "x" + std::string as an overlapping copy
    text += std::to_string(count);
    ui::setText(diamondSlot(k).count, text);
}

} // namespace gb
