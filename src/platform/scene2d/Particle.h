#pragma once
// Plain records of the particle system: one particle, a burst, the keys of
// the over-life curves and the look (material) particles are drawn with.

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gb {

class Fields;

struct Particle {
    Vec2 position;      // world units, in world or system space (as it simulates)
    Vec2 velocity;      // units per second
    float rotation = 0; // degrees
    float angularVelocity = 0;
    float startSize = 0; // world units
    float startLifetime = 0;
    float remainingLifetime = 0; // 0 or less: gone at once
    Color startColor;
    std::uint32_t seed = 0;
    bool insideTrigger = false;

    float age() const { return startLifetime - remainingLifetime; }
    float normalizedAge() const { return startLifetime > 0 ? age() / startLifetime : 1.f; }
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 0;
    static void visit(Fields& f, ParticleBurst& b);
};

struct ParticleColorKey {
    float t = 0; // 0..1 of a particle's life
    Color32 color{255, 255, 255, 255};
    static void visit(Fields& f, ParticleColorKey& k);
};

struct ParticleSizeKey {
    float t = 0;
    float size = 1; // multiplies the start size
    static void visit(Fields& f, ParticleSizeKey& k);
};

// How particles look: the blend and, optionally, a sprite. Named as
// "alpha" or "additive", optionally followed by ":" and a sprite name:
// "additive:effects/spark".
struct ParticleMaterial {
    BlendMode blend = BlendMode::Alpha;
    SpriteRef sprite;
    // False (and `out` untouched) when the blend name is neither.
    static bool parse(std::string_view name, ParticleMaterial& out);
};

Color sampleColor(const std::vector<ParticleColorKey>& keys, float t);
float sampleSize(const std::vector<ParticleSizeKey>& keys, float t);

} // namespace gb
