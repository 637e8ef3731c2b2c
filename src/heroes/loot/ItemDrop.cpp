#include "heroes/loot/ItemDrop.h"

#include "battle/context/BattleContext.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/ParticleSystem.h"
#include "platform/scene2d/TextRenderer.h"

namespace gb {
namespace {
constexpr int kHealthPotion = 300;
constexpr int kManaPotion = 50;
constexpr float kGoldTextLife = 1.5f;
constexpr int kGoldTextsReady = 12; // three a loot, several loots at once
} // namespace

void ItemDrop::fields(Fields& f) {
    f("mau", mau)("mana", mana)("txtVang", txtVang)("loai", loai)("id", id);
    f.shown("ps", ps);
}

void ItemDrop::start() {
    // The gold of every loot its pool holds may be counting up at once.
    pool::reserve(txtVang, kGoldTextsReady + static_cast<int>(pool::sizeOf(gameObject())));
    ParticleSystem* system = gameObject().getComponent<ParticleSystem>();
    if (!system) return;
    if (!templateLook_) {
        templateLook_ = Look{system->startSize, system->bursts, system->material, system->texture};
    } else {
        // Shown again from its pool: the template's look and no particles, before it decides anew.
        system->stop();
        system->clear();
        system->startSize = templateLook_->startSize;
        system->bursts = templateLook_->bursts;
        // Only what the last kind changed: gold, most of the loot, keeps both.
        if (system->material != templateLook_->material) system->setMaterial(templateLook_->material);
        if (system->texture != templateLook_->texture) system->setTexture(templateLook_->texture);
        loai = Loai::vang;
        id = 0;
    }
    ps = system->refAs(system);
    if (GameObject* hero = world().findWithTag("Player"))
        system->setTrigger(hero->getComponent<Collider2D>());
    system->setTriggerCallback([this](std::span<Particle> entered) { collect(entered); });
    decide(random::range(0, 99));
    // The template waits for its shape: it plays only once the kind is known.
    system->play();
}

void ItemDrop::onDisable() {
    // Put back in its pool: the next showing decides on its first frame, as a new loot does.
    if (const auto* member = gameObject().getComponent<PooledObject>(); member && member->idle)
        startAgainWhenEnabled();
}

Loai ItemDrop::kindOf(int draw) {
    if (draw >= 21) return Loai::vang;
    return draw <= 9 ? Loai::position : Loai::kimcuong;
}

void ItemDrop::decide(int draw) {
    ParticleSystem* system = ps.get();
    if (!system) return;
    loai = kindOf(draw);
    if (loai == Loai::vang) {
        system->setStartSize(0.3f);
        system->bursts.assign(1, ParticleBurst{0, 3});
    } else if (loai == Loai::position) {
        id = random::range(0, 1);
        system->setMaterial(id == 0 ? mau : mana);
    } else {
        const PrefStore& prefs = PrefStore::current();
        const auto& levels = gameContent().dataLevel.data;
        const int L = profile::level(prefs);
        const int j = random::range(0, 3);
        id = 0;
        if (L >= 0 && L < static_cast<int>(levels.size())) {
            const auto& drops = levels[static_cast<std::size_t>(L)].idDiamondDrop;
            if (j < static_cast<int>(drops.size())) id = drops[static_cast<std::size_t>(j)];
        }
        // Drawn with the diamond's own icon, on this loot's own look only.
        const auto& diamonds = gameContent().dataDiamond.slDiamond;
        if (id >= 0 && id < static_cast<int>(diamonds.size()))
            system->setTexture(SpriteRef{diamonds[static_cast<std::size_t>(id)].icon});
    }
}

int ItemDrop::goldOfOneParticle(int draw, bool bonus, int bonusPercent) {
    // Whole gold only: the bonus drops what is left of the division.
    return bonus ? draw + draw * bonusPercent / 100 : draw;
}

void ItemDrop::collect(std::span<Particle> entered) {
    BattleContext* battle = BattleContext::current();
    for (std::size_t i = 0; i < entered.size(); ++i) {
        switch (loai) {
        case Loai::position:
            if (battle) {
                if (id == 1) {
                    battle->manaRestored(kManaPotion);
                } else {
                    battle->heroHealed(kHealthPotion);
                }
            }
            break;
        case Loai::vang:
            payGold();
            break;
        case Loai::kimcuong: {
            const int h = profile::selectedHero(PrefStore::current());
            if (DataGame::ins) DataGame::ins->TangDiamond(id, h);
            if (battle) battle->diamondPicked(id);
            break;
        }
        }
    }
}

void ItemDrop::payGold() {
    const PrefStore& prefs = PrefStore::current();
    const int h = profile::selectedHero(prefs);
    const BattleContext* battle = BattleContext::current();
    const bool bonus = battle && profile::passiveChosen(prefs, h, content::kSkillGold);
    const int coin =
        goldOfOneParticle(random::range(6, 11), bonus, battle ? battle->numbers().XacSuatSkill3 : 0);
    if (DataGame::ins) DataGame::ins->TangCoin(coin);
    // The text rises where the loot fell, not where the particle met the hero.
    GameObject* text = pool::take(txtVang, gameObject().position(), nullptr);
    if (!text) return;
    std::string label = "+";
    label += std::to_string(coin);
    if (GameObject* first = text->child(0))
        if (TextRenderer* t = first->getComponent<TextRenderer>()) t->setText(label);
    pool::give(*text, kGoldTextLife);
}

} // namespace gb
