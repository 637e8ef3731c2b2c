#include "heroes/Spartan.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace gb {

void Spartan::attachmentFields(Fields& f) {
    f("attachmentSpear", attachmentSpear)("attachmentArmor", attachmentArmor);
}

void Spartan::Combine(int i) {
    showAttachment(0, attachmentSpear, i);
    showAttachment(1, attachmentArmor, i);
}

void Spartan::onAnimationEvent(std::string_view event) {
    const Vec3 p = gameObject().position();
    const float f = facing();
    if (event == "combo1" || event == "combo2" || event == "combo3" || event == "combo4") {
        setBox(boxCombo, true); // on until the step's animation completes
    } else if (event == "skill1") {
        strikeFeedback();
        mirrorWithHero(placeReusableEffect(obSkill1, FxSkill1, posSkill1));
    } else if (event == "skill2") {
        // A fresh burst each time, at the anchor's own depth, gone after 1.5 s.
        const Vec3 at = posSkill2 ? posSkill2->position() : p;
        if (GameObject* e = instantiate(FxSkill2, at, nullptr)) {
            e->setLocalRotation(0);
            e->setLocalScale({-f, 1, 1});
            world().destroy(e, 1.5f);
        }
    } else if (event == "bay_skill3") {
        dashTo({p.x + 2 * f, p.y + 3, 0}); // up and forward
    } else if (event == "roixuong_skill3") {
        if (Rigidbody2D* body = rigi.get()) body->addForce({10 * p.x, 10 * (p.y - 3)});
    } else if (event == "skill3") {
        strikeFeedback();
        placeReusableEffect(obSkill3, FxSkill3, posSkill3); // the slam is not mirrored
    } else if (event == "skill3_giatlai") {
        dashTo({p.x - f, p.y, 0}); // a step back after the slam
    }
}

} // namespace gb
