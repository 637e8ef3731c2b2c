/*
 * Simulates and draws a bounded pool of particles, in world space or in the object's own. Each
 * advance() ages, steers and moves the live particles, then emits new ones, then checks the pool
 * against the trigger volume; draw() only reads the result. stop() ends emission but lets existing
 * particles live out their time, and the system counts as playing until an advance() finds the
 * pool empty. clear() raises a generation counter, which tells checkTrigger() that the pool
 * indices it holds are void.
 */
#include "platform/scene2d/ParticleSystem.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

std::uint32_t g_seed = 0x1234567u;
constexpr int kMaxPool = 100000;

Vec2 unitVector(float degrees) {
    const float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

// A vector of almost no length gives zero instead of a division by nearly nothing, for example for
// a particle sitting on its homing point.
Vec2 normalized(Vec2 v) {
    const float l = v.length();
    return l > 1e-6f ? v / l : Vec2{0, 0};
}

} // namespace

// The lowest bit is forced on because the xorshift in unit() would stay at 0 forever from a state
// of 0.
ParticleSystem::ParticleSystem() : rng_((g_seed += 0x9e3779b9u) | 1u) {}

// One xorshift step. The top 24 bits divided by 2^24 fit a float exactly, so the result can be 0
// but stays below 1.
float ParticleSystem::unit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.f;
}

void ParticleSystem::fields(Fields& f) {
    if (f.dumping()) return;
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("maxParticles", maxParticles)(
        "worldSpace", worldSpace)("startLifetime", startLifetime)("startSpeed", startSpeed)(
        "startSize", startSize)("startRotation", startRotation)("rotationSpeed", rotationSpeed)(
        "startColor", startColor)("startColorMax", startColorMax)("gravity", gravity)("drag", drag)(
        "rateOverTime", rateOverTime)("shape", shape)("radius", radius)("angle", angle)(
        "direction", direction)("material", material)("texture", texture)("textureRect", textureRect)(
        "killOnTrigger", killOnTrigger)("homingDelay", homingDelay)("homingAcceleration", homingAcceleration)(
        "homingMaxSpeed", homingMaxSpeed);
    f.records("bursts", bursts, ParticleBurst::visit);
    f.records("colorOverLife", colorOverLife, ParticleColorKey::visit);
    f.records("sizeOverLife", sizeOverLife, ParticleSizeKey::visit);
    drawableFields(f);
}

void ParticleSystem::awake() {
    // Must come before play(), so that the limit is clamped and the memory reserved before
    // anything is emitted.
    setMaxParticles(maxParticles);
    if (!setMaterial(material)) {
        logError(gameObject().name() + ": ParticleSystem: unknown material \"" + material +
                 "\"; using alpha");
        look_ = {};
    }
    if (textureRect.size() == 4) {
        pixelRect_ = {textureRect[0], textureRect[1], textureRect[2], textureRect[3]};
    } else if (!textureRect.empty()) {
        logError(gameObject().name() + ": ParticleSystem: textureRect needs [x, y, w, h]");
    }
    if (playOnAwake) play();
}

// Reserving the whole pool up front spares emission from reallocating. Lowering the limit cuts
// from the end of the list, where the newest particles are.
void ParticleSystem::setMaxParticles(int n) {
    maxParticles = std::clamp(n, 0, kMaxPool);
    const auto cap = static_cast<std::size_t>(maxParticles);
    particles_.reserve(cap);
    entered_.reserve(cap);
    enteredIndex_.reserve(cap);
    if (particles_.size() > cap) particles_.resize(cap);
}

bool ParticleSystem::setMaterial(std::string_view name) {
    // Parsed into a local, so an unknown name leaves both the look and the stored name as they
    // were.
    ParticleMaterial m;
    if (!ParticleMaterial::parse(name, m)) return false;
    look_ = std::move(m);
    material = std::string(name);
    return true;
}

void ParticleSystem::setTexture(SpriteRef sprite, Rect pixelRect) {
    texture = std::move(sprite);
    pixelRect_ = pixelRect;
}

void ParticleSystem::setTrigger(Collider2D* volume) {
    trigger_ = volume ? ComponentRef<Collider2D>(volume, volume->handle()) : ComponentRef<Collider2D>();
    // Forgetting the old state lets particles that are already inside the new volume count as
    // entering it.
    for (Particle& p : particles_)
        p.insideTrigger = false;
}

Collider2D* ParticleSystem::trigger() const {
    return trigger_.get();
}

void ParticleSystem::play() {
    // Calling play() during emission does not restart the cycle; after stop() it begins again from
    // time 0.
    if (!isEmitting()) {
        time_ = 0;
        rateCarry_ = 0;
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
    ++generation_;
}

void ParticleSystem::emit(int count) {
    const Affine2 m = gameObject().worldMatrix();
    for (int i = 0; i < count; ++i)
        emitOne(m);
}

void ParticleSystem::emitOne(const Affine2& m) {
    // A full pool drops the new particle; older ones are not replaced.
    if (particles_.size() >= static_cast<std::size_t>(maxParticles)) return;
    Vec2 pos{}, dir{};
    switch (shape) {
    case Shape::Point:
        dir = unitVector(unit() * 360.f);
        break;
    case Shape::Circle: {
        // The square root spreads particles evenly over the area: a quarter of them land within
        // half the radius, which is a quarter of the disc.
        const float r = radius * std::sqrt(unit());
        dir = unitVector(unit() * 360.f);
        pos = dir * r;
        break;
    }
    case Shape::Cone: {
        const Vec2 axis = unitVector(direction);
        // Starts on a line across the axis, up to radius to either side. The angle is also to
        // either side: direction 90 with angle 20 gives 70 to 110 degrees.
        pos = Vec2{-axis.y, axis.x} * ((unit() * 2 - 1) * radius);
        dir = unitVector(direction + (unit() * 2 - 1) * angle);
        break;
    }
    }
    Particle p;
    const float speed = pick(startSpeed);
    if (worldSpace) {
        p.position = m.apply(pos);
        // Normalised after the transform, so that the object's scale cannot change the speed. In
        // system space the matrix is applied to the position only when drawing or testing the
        // trigger.
        p.velocity = normalized(m.applyVector(dir)) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.startLifetime = p.remainingLifetime = std::max(1e-3f, pick(startLifetime));
    p.startSize = pick(startSize);
    p.rotation = pick(startRotation);
    p.angularVelocity = pick(rotationSpeed);
    const Color a(startColor);
    // An all-zero maximum means no colour range. Otherwise one random factor serves all four
    // channels, so the result lies on the straight blend between the two colours.
    if (startColorMax == Color32{0, 0, 0, 0}) {
        p.startColor = a;
    } else {
        const Color b(startColorMax);
        const float k = unit();
        p.startColor = {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
                        a.a + (b.a - a.a) * k};
    }
    p.seed = rng_;
    particles_.push_back(p);
}

// Splits dt at the ends of cycles so that bursts and rate see each cycle separately. With a
// looping duration of 1, time 0.9 and dt 0.3, it runs 0.1, then 0.2, and ends at time 0.2. At most
// 64 pieces are run; time beyond that is dropped.
void ParticleSystem::runEmission(float dt, const Affine2& m) {
    const float cycle = std::max(duration, 1e-3f);
    float t0 = time_;
    float left = dt;
    for (int guard = 0; left > 0 && guard < 64 && emitting_; ++guard) {
        const float step = std::min(left, cycle - t0);
        const float t1 = t0 + step;
        const bool lastOfRun = !looping && t1 >= cycle;
        // Never more at once than the pool holds: the rest would be dropped.
        for (const ParticleBurst& b : bursts) {
            // The range includes t0 but not t1, so a burst on a step boundary fires once. The last
            // step of a run that does not loop includes its end, so a burst at exactly the
            // duration still fires there; when looping it does not.
            if (b.time >= t0 && (b.time < t1 || (lastOfRun && b.time <= t1))) {
                for (int i = 0; i < std::min(b.count, maxParticles); ++i)
                    emitOne(m);
            }
        }
        // Fractions carry over between steps: at 10 per second and steps of 0.016 each adds 0.16,
        // so the seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += rateOverTime * step;
        if (rateCarry_ >= 1) {
            // Limited before the cast, so a huge rate cannot overflow the int. Limiting the carry
            // below discards the backlog instead of emitting it in later frames.
            const int n = static_cast<int>(std::min(rateCarry_, static_cast<float>(maxParticles) + 1));
            rateCarry_ = std::min(rateCarry_ - static_cast<float>(n), 1.f);
            for (int i = 0; i < n; ++i)
                emitOne(m);
        }
        left -= step;
        t0 = t1;
        if (t0 >= cycle) {
            if (looping) {
                t0 = 0;
            } else {
                emitting_ = false;
                t0 = cycle;
            }
        }
    }
    time_ = t0;
}

Vec2 ParticleSystem::toSimulation(Vec2 world, const Affine2& m) const {
    return worldSpace ? world : m.inverse().apply(world);
}

void ParticleSystem::advance(float dt) {
    if (dt <= 0) return;
    const Affine2 m = gameObject().worldMatrix();

    Collider2D* volume = trigger_.get();
    // A negative homingDelay turns homing off.
    bool homing = homingDelay >= 0 && volume && volume->isActiveAndEnabled();
    Vec2 home{};
    if (homing) home = toSimulation(volume->gameObject().worldMatrix().apply(volume->offset), m);

    // Survivors are packed towards the front in place. kept never passes i, so no unread particle
    // is overwritten, and the order stays the same.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        if (homing && p.age() >= homingDelay) {
            // Steer towards full speed at the volume; the sideways part of
            // the velocity dies away, so a particle cannot end up circling.
            const Vec2 wanted = normalized(home - p.position) * homingMaxSpeed;
            // The share of the velocity error removed in this step: acceleration 20, top speed 10
            // and dt 0.1 give 0.2. The limit of 1 prevents overshoot in long frames. Gravity and
            // drag do not act on a homing particle.
            const float k = std::min(1.f, homingAcceleration / std::max(homingMaxSpeed, 1e-3f) * dt);
            p.velocity += (wanted - p.velocity) * k;
        } else {
            p.velocity += gravity * dt;
            // Drag 2 with dt 0.1 keeps 0.8 of the speed. The floor at 0 stops a long frame from
            // reversing the motion.
            if (drag > 0) p.velocity = p.velocity * std::max(0.f, 1 - drag * dt);
        }
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    // Emission follows the movement, so new particles are first seen where they were emitted. The
    // trigger check comes last and includes them.
    if (isEmitting()) runEmission(dt, m);
    if (!emitting_ && particles_.empty()) playing_ = false;
    checkTrigger(m);
}

void ParticleSystem::checkTrigger(const Affine2& m) {
    Collider2D* volume = trigger_.get();
    if (!volume || !volume->isActiveAndEnabled()) {
        // Cleared so that particles still inside count as entering again once the volume is back.
        for (Particle& p : particles_)
            p.insideTrigger = false;
        return;
    }
    // Testing in the volume's own space keeps the box test a plain comparison per axis, however
    // the volume is rotated or scaled.
    const Affine2 toVolume = volume->gameObject().worldMatrix().inverse();
    const auto* box = dynamic_cast<const BoxCollider2D*>(volume);
    const auto* circle = dynamic_cast<const CircleCollider2D*>(volume);
    if (!box && !circle) return;
    entered_.clear();
    enteredIndex_.clear();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        const Vec2 world = worldSpace ? p.position : m.apply(p.position);
        const Vec2 q = toVolume.apply(world) - volume->offset;
        const bool inside = box ? std::fabs(q.x) <= box->size.x * 0.5f && std::fabs(q.y) <= box->size.y * 0.5f
                                : q.length() <= circle->radius;
        // Only the change from outside to inside counts, so a particle that stays inside is
        // reported once. One emitted inside counts as entering.
        const bool entering = inside && !p.insideTrigger;
        p.insideTrigger = inside;
        if (entering) {
            // The callback gets copies, because it may emit or clear and so change the pool while
            // it runs. Its edits are written back by index afterwards.
            entered_.push_back(p);
            enteredIndex_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    if (entered_.empty()) return;
    const std::uint32_t generation = generation_;
    if (triggerCallback_) triggerCallback_(std::span<Particle>(entered_));
    if (generation != generation_) return; // the callback cleared the system
    for (std::size_t k = 0; k < entered_.size(); ++k) {
        const std::uint32_t i = enteredIndex_[k];
        // The pool may have shrunk during the callback, for example through setMaxParticles().
        if (i >= particles_.size()) continue;
        particles_[i] = entered_[k];
        // Set after the copy is written back, so it overrides any lifetime the callback chose.
        if (killOnTrigger) particles_[i].remainingLifetime = 0;
    }
    removeDead();
}

void ParticleSystem::removeDead() {
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    // The system's own texture takes precedence over the sprite named by the material.
    const SpriteRef& ref = texture ? texture : look_.sprite;
    const Sprite s = ref ? ctx.renderer.sprite(ref.name) : Sprite{};
    Rect uv{0, 0, 1, 1};
    float aspect = 1;
    if (s.valid() && !s.missing && s.width > 0 && s.height > 0) {
        const float iw = static_cast<float>(s.width), ih = static_cast<float>(s.height);
        if (pixelRect_.w > 0 && pixelRect_.h > 0) {
            // Pixels become fractions of the image: x = 64 and w = 32 in an image 128 wide give
            // 0.5 and 0.25.
            uv = {pixelRect_.x / iw, pixelRect_.y / ih, pixelRect_.w / iw, pixelRect_.h / ih};
            aspect = pixelRect_.w / pixelRect_.h;
        } else {
            aspect = iw / ih;
        }
    }
    const Affine2 m = gameObject().worldMatrix();
    const Rect seen = ctx.view.worldRect();
    for (const Particle& p : particles_) {
        const float life = p.normalizedAge();
        const float size = p.startSize * sampleSize(sizeOverLife, life);
        if (size <= 0) continue;
        const Vec2 c = worldSpace ? p.position : m.apply(p.position);
        // The margin is the full size, while a corner is at most about 0.71 of it from the centre,
        // so no rotation can bring a skipped quad into view.
        if (c.x + size < seen.x || c.x - size > seen.x + seen.w || c.y + size < seen.y ||
            c.y - size > seen.y + seen.h)
            continue;
        // The size is that of the longer side: size 1 with aspect 2 gives a quad of 1 by 0.5. The
        // object's scale moves the centres in system space but does not resize the quads.
        const float hw = (aspect >= 1 ? size : size * aspect) * 0.5f;
        const float hh = (aspect >= 1 ? size / aspect : size) * 0.5f;
        Vec2 ax{hw, 0}, ay{0, hh};
        if (p.rotation != 0) {
            const Vec2 u = unitVector(p.rotation);
            ax = u * hw;
            ay = Vec2{-u.y, u.x} * hh;
        }
        const auto& v = ctx.view;
        ctx.renderer.drawQuad(s,
                              {v.toScreen(c - ax + ay), v.toScreen(c + ax + ay), v.toScreen(c + ax - ay),
                               v.toScreen(c - ax - ay)},
                              p.startColor * sampleColor(colorOverLife, life), uv, look_.blend);
    }
}

} // namespace gb
