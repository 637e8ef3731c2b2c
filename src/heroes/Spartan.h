#pragma once
// Hero 0: spear and shield. Combo steps light boxCombo; skill 1 throws a
// spear wave ahead, skill 2 a shield burst, skill 3 a leap and a slam.

#include "heroes/HeroController.h"

namespace gb {

class Spartan : public HeroController {
    GB_COMPONENT(Spartan)
public:
    std::vector<std::string> attachmentSpear; // slot[0], by weapon index
    std::vector<std::string> attachmentArmor; // slot[1], by weapon index

    void Combine(int i) override;
    int heroNumber() const override { return 0; }

protected:
    int attackSound() const override { return 1; }
    float airAttackTimeScale() const override { return 2; }
    float skillTimeScale(int) const override { return 1; }
    float comboPush(int step) const override { return step == 3 ? 1.f : step == 4 ? 1.5f : 0.f; }
    float revivalOfferDelay() const override { return 1.5f; }
    void onAnimationEvent(std::string_view event) override;
    void attachmentFields(Fields& f) override;
};

} // namespace gb
