#pragma once
// Particles: emission by rate and by bursts over a (looping) duration, start
// values drawn from [min, max] ranges, gravity and drag, a point, circle or
// cone shape, colour and size over each particle's life, a sprite (or a
// rectangle cut from one) drawn with an alpha or additive material, and
// simulation in world space or in the system's own space.
//
// The trigger facility: give the system one collider; each frame the
// particles that entered its volume since the last frame are handed to the
// callback as mutable records, and whatever the callback changes is written
// back (remainingLifetime = 0 removes a particle). Particles touch nothing
// else. Each system keeps a pool of maxParticles: no allocation per frame.

#include "platform/core/AssetRefs.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/Drawable.h"
#include "platform/scene2d/Particle.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Collider2D;

class ParticleSystem : public Drawable {
    GB_COMPONENT(ParticleSystem)
public:
    enum class Shape { Point = 0, Circle = 1, Cone = 2 };
    using TriggerCallback = std::function<void(std::span<Particle> entered)>;

    ParticleSystem();

    // Main.
    float duration = 1; // seconds of one cycle
    bool looping = false;
    bool playOnAwake = true;
    int maxParticles = 100;
    bool worldSpace = true;   // false: particles move with the system's object
    Vec2 startLifetime{1, 1}; // [min, max] seconds
    Vec2 startSpeed{2, 2};    // [min, max] units per second
    Vec2 startSize{0.2f, 0.2f};
    Vec2 startRotation{0, 0}; // degrees
    Vec2 rotationSpeed{0, 0}; // degrees per second
    Color32 startColor{255, 255, 255, 255};
    // A second colour to draw between; fully transparent black (the
    // default) means "startColor only".
    Color32 startColorMax{0, 0, 0, 0};
    Vec2 gravity{0, 0}; // units per second squared
    float drag = 0;     // fraction of speed lost per second

    // Emission.
    float rateOverTime = 0; // particles per second
    std::vector<ParticleBurst> bursts;

    // Shape, in the system's space.
    Shape shape = Shape::Point;
    float radius = 0.5f;  // circle radius, cone base half-width
    float angle = 25;     // cone half-angle, degrees
    float direction = 90; // cone axis, degrees counter-clockwise from +x

    // Over life (keys by t in 0..1; none: unchanged).
    std::vector<ParticleColorKey> colorOverLife;
    std::vector<ParticleSizeKey> sizeOverLife;

    // Look.
    std::string material = "alpha"; // see ParticleMaterial
    SpriteRef texture;              // overrides the material's sprite
    std::vector<float> textureRect; // [x, y, w, h] pixels of the texture; empty: all of it

    // Trigger.
    bool killOnTrigger = false; // particles vanish once they have been handed over
    // homingDelay >= 0: from that age on, particles fly to the trigger volume
    // at homingMaxSpeed, turning at homingAcceleration; gravity and drag stop.
    float homingDelay = -1;
    float homingAcceleration = 60;
    float homingMaxSpeed = 12;

    void fields(Fields& f) override;
    void awake() override;

    void play();
    // Stops emitting; particles already out live their lives.
    void stop();
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    float time() const { return time_; }
    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }

    void setStartSize(float size) { startSize = {size, size}; }
    void setBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
    // False (nothing changes) for a name that is no material.
    bool setMaterial(std::string_view name);
    // This system's own texture, optionally a rectangle of it in pixels
    // (x, y from the image's top left); other systems keep their looks.
    void setTexture(SpriteRef sprite, Rect pixelRect = {});
    void setMaxParticles(int n);

    void setTrigger(Collider2D* volume);
    Collider2D* trigger() const;
    void setTriggerCallback(TriggerCallback callback) { triggerCallback_ = std::move(callback); }

    void advance(float dt) override;
    void draw(DrawContext& ctx) override;

private:
    void runEmission(float dt, const Affine2& m);
    void emitOne(const Affine2& m);
    void checkTrigger(const Affine2& m);
    void removeDead();
    float unit(); // [0, 1)
    float pick(Vec2 range) { return range.x + (range.y - range.x) * unit(); }
    Vec2 toSimulation(Vec2 world, const Affine2& m) const;

    std::vector<Particle> particles_;
    std::vector<Particle> entered_;
    std::vector<std::uint32_t> enteredIndex_;
    ParticleMaterial look_;
    Rect pixelRect_{};
    bool playing_ = false, emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    std::uint32_t rng_;
    std::uint32_t generation_ = 0; // changes on clear()
    ComponentRef<Collider2D> trigger_;
    TriggerCallback triggerCallback_;
};

} // namespace gb
