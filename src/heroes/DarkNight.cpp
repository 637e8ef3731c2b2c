/*
 * Turns the sword hero's skeleton events into hit boxes, effects and shakes. HeroController passes
 * events to onAnimationEvent while the hero lives, and calls disableAttackBoxes when a ground
 * attack's animation has finished.
 */
#include "heroes/DarkNight.h"

#include "platform/core/Fields.h"
#include "platform/scene2d/ScreenShake.h"

namespace gb {

void DarkNight::fieldsAfterBoxCombo(Fields& f) {
    f("boxComboThuong", boxComboThuong);
}
void DarkNight::attachmentFields(Fields& f) {
    f("sttachmentSword", sttachmentSword);
}

void DarkNight::Combine(int i) {
    showAttachment(0, sttachmentSword, i);
}

void DarkNight::disableAttackBoxes() {
    setBox(boxCombo, false);
    setBox(boxComboThuong, false);
}

void DarkNight::onAnimationEvent(std::string_view event) {
    if (event == "combo1" || event == "combo2" || event == "combo3" || event == "combo4_1") {
        // Steps 1 to 3 have no event that switches this box off; it stays on until
        // disableAttackBoxes.
        setBox(boxComboThuong, true);
    } else if (event == "combo4_2") {
        setBox(boxComboThuong, false); // the last step's box is on between its two events
    } else if (event == "skill1") {
        strikeFeedback();
        // The anchors are crossed: skill 1 uses posSkill3 and skill 3 uses posSkill1.
        placeReusableEffect(obSkill1, FxSkill1, posSkill3); // not mirrored
        ScreenShake::request({1, 1, 0});
    } else if (event == "skill2" || event == "skill2_1" || event == "skill2_2" || event == "skill2_3") {
        startRoutine(DelayBoxDamage());
    } else if (event == "skill3_2") {
        strikeFeedback();
        mirrorWithHero(placeReusableEffect(obSkill3, FxSkill3, posSkill1));
    }
    // "skill3_1" and any other name: nothing.
}

Routine DarkNight::DelayBoxDamage() {
    // Showing and hiding the box for each event makes one spin several separate pulses.
    setBox(boxCombo, true);
    co_await wait(0.05f);
    setBox(boxCombo, false);
}

} // namespace gb
