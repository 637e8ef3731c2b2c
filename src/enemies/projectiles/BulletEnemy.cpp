#include "enemies/projectiles/BulletEnemy.h"

#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace gb {
namespace {

constexpr float kImpactSeconds = 2;
constexpr int kImpactsReady = 2;

} // namespace

void BulletEnemy::fields(Fields& f) {
    f("FXCollision", FXCollision);
}

void BulletEnemy::awake() {
    // An impact stays twice as long as a shot flies: two for every shot of its pool.
    pool::reserve(FXCollision, kImpactsReady + 2 * static_cast<int>(pool::sizeOf(gameObject())));
}

void BulletEnemy::onTriggerEnter(Collider2D& other) {
    const GameObject& o = other.gameObject();
    if (!o.compareTag("Player") && !o.compareTag("ground")) return;
    if (GameObject* fx = pool::take(FXCollision, gameObject().position())) pool::give(*fx, kImpactSeconds);
    pool::give(gameObject());
}

} // namespace gb
