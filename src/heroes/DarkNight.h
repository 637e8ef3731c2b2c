#pragma once
// Hero 1, shown as "Warrior": a sword. Combo steps light boxComboThuong;
// skill 1 a crescent slash with a screen shake, skill 2 a spin of short hit
// pulses on boxCombo, skill 3 a ground split ahead.

#include "heroes/HeroController.h"

namespace gb {

class DarkNight : public HeroController {
    GB_COMPONENT(DarkNight)
public:
    ObjectRef boxComboThuong;                 // hit box of the combo steps
    std::vector<std::string> sttachmentSword; // slot[0], by weapon index

    void Combine(int i) override;
    int heroNumber() const override { return 1; }

    // One 0.05 s hit pulse of boxCombo.
    Routine DelayBoxDamage();

protected:
    int attackSound() const override { return 2; }
    float airAttackTimeScale() const override { return 1; }
    float skillTimeScale(int skill) const override { return skill == 3 ? 1.f : 1.5f; }
    float comboPush(int step) const override { return step == 1 ? 1.f : step == 3 ? 1.5f : 0.f; }
    float revivalOfferDelay() const override { return 1.0f; }
    void onAnimationEvent(std::string_view event) override;
    void disableAttackBoxes() override;
    void fieldsAfterBoxCombo(Fields& f) override;
    void attachmentFields(Fields& f) override;
};

} // namespace gb
