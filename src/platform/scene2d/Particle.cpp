/*
 * Describes the particle records to Fields, parses material names and samples the over-life
 * curves. Both samplers use bracket() to find the keys around t and then blend linearly, which
 * relies on keys sorted by ascending t.
 */
#include "platform/scene2d/Particle.h"

#include "platform/core/Fields.h"

namespace gb {

void ParticleBurst::visit(Fields& f, ParticleBurst& b) {
    f("time", b.time)("count", b.count);
}
void ParticleColorKey::visit(Fields& f, ParticleColorKey& k) {
    f("t", k.t)("color", k.color);
}
void ParticleSizeKey::visit(Fields& f, ParticleSizeKey& k) {
    f("t", k.t)("size", k.size);
}

bool ParticleMaterial::parse(std::string_view name, ParticleMaterial& out) {
    const auto colon = name.find(':');
    // Without a colon the position is npos, and substr then takes the whole name.
    const std::string_view blend = name.substr(0, colon);
    ParticleMaterial m;
    if (blend == "alpha" || blend == "Alpha") {
        m.blend = BlendMode::Alpha;
    } else if (blend == "additive" || blend == "Additive") {
        m.blend = BlendMode::Additive;
    } else {
        return false;
    }
    if (colon != std::string_view::npos) m.sprite.name = std::string(name.substr(colon + 1));
    out = std::move(m);
    return true;
}

namespace {
// Index of the key at or after t and the blend from the one before it.
template <class K> bool bracket(const std::vector<K>& keys, float t, std::size_t& i, float& k) {
    if (keys.empty()) return false;
    i = 0;
    k = 1;
    // At or before the first key there is nothing to blend from, so its value holds; callers
    // recognise this by i == 0.
    if (t <= keys.front().t) return true;
    for (i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            const float span = keys[i].t - keys[i - 1].t;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.25.
            k = span > 0 ? (t - keys[i - 1].t) / span : 1.f;
            return true;
        }
    }
    // Past the last key its value holds, with k still 1.
    i = keys.size() - 1;
    return true;
}
} // namespace

Color sampleColor(const std::vector<ParticleColorKey>& keys, float t) {
    std::size_t i = 0;
    float k = 1;
    if (!bracket(keys, t, i, k)) return {};
    const Color b(keys[i].color);
    if (i == 0 || k >= 1) return b;
    const Color a(keys[i - 1].color);
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

float sampleSize(const std::vector<ParticleSizeKey>& keys, float t) {
    std::size_t i = 0;
    float k = 1;
    // Without keys the factor is 1, which leaves the start size unchanged.
    if (!bracket(keys, t, i, k)) return 1;
    if (i == 0 || k >= 1) return keys[i].size;
    return keys[i - 1].size + (keys[i].size - keys[i - 1].size) * k;
}

} // namespace gb
