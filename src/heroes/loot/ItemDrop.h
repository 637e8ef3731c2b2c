#pragma once
// The loot a fallen enemy leaves: on its first frame it decides what it is
// (gold 79 times in 100, a health or mana potion 10, a diamond of the level
// 11), shapes its particles to match and starts them. Each particle that
// reaches the hero pays at once: gold to the purse with a floating "+N",
// a potion to the battle's bars, a diamond to the saved inventory and the
// battle's panel. The battle removes the loot 5 s after it fell.

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/scene2d/Particle.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gb {

class ParticleSystem;

enum class Loai { vang = 0, position = 1, kimcuong = 2 };

class ItemDrop : public Component {
    GB_COMPONENT(ItemDrop)
public:
    std::string mau = "alpha";  // material of health-potion particles
    std::string mana = "alpha"; // material of mana-potion particles
    TemplateRef txtVang;        // the floating gold text; its first child has the text
    Loai loai = Loai::vang;
    int id = 0; // the potion (0 health, 1 mana) or the diamond
    ComponentRef<ParticleSystem> ps;

    void fields(Fields& f) override;
    void start() override;
    void onDisable() override;

    // What the loot is for a draw from 0 to 99, and its look to match (the
    // first frame draws it).
    void decide(int draw);
    static Loai kindOf(int draw);
    // Pays for the particles that reached the hero, in order.
    void collect(std::span<Particle> entered);
    // The gold of one particle for a draw from 6 to 11, with the passive gold bonus.
    static int goldOfOneParticle(int draw, bool bonus, int bonusPercent);

private:
    void payGold();

    // The particles' look as the template drew it, for a loot shown again from its pool.
    struct Look {
        Vec2 startSize;
        std::vector<ParticleBurst> bursts;
        std::string material;
        SpriteRef texture;
    };
    std::optional<Look> templateLook_;
};

} // namespace gb
