#include "battle/skills/SkillCharge.h"

#include "battle/feedback/BattleFeedback.h"
#include "battle/hud/Hud.h"
#include "battle/skills/ManaPool.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <array>

namespace gb {
namespace {
constexpr std::array<int, 4> kManaCost = {0, 20, 30, 40};
} // namespace

void SkillFields::visitSkills(Fields& f) {
    f("time1", time1)("time2", time2)("time3", time3);
    f.shown("hoiSkillCalls", hoiSkillCalls);
}

float& SkillCharge::remaining(int n) {
    return n == 1 ? s_.time1 : n == 2 ? s_.time2 : s_.time3;
}

void SkillCharge::HoiSkill(int n) {
    ++s_.hoiSkillCalls;
    if (n < 1 || n > 3) return;
    const int cost = kManaCost[static_cast<std::size_t>(n)];
    if (n_.Mana < cost) {
        // The skill itself still plays; only the notice says why nothing was spent.
        feedback_.notice("Not enough mana", "Không đủ mana");
        return;
    }
    const int cooldown = n == 1 ? n_.timeSkill1 : n == 2 ? n_.timeSkill2 : n_.timeSkill3;
    remaining(n) = static_cast<float>(cooldown);
    hud_.showCountdown(n, true);
    mana_.FillAmountMana(cost);
    hud_.setClickable(n, false);
    // The battle controller may go before the overlay's tween ends.
    const HandleId owner = owner_.handle();
    hud_.drainOverlay(n, static_cast<float>(cooldown), [this, n, owner] {
        if (!HandleTable::instance().get(owner)) return;
        remaining(n) = 0;
        hud_.setClickable(n, true);
    });
    owner_.startRoutine(countdown(n));
}

Routine SkillCharge::countdown(int n) {
    // Button 1 counts down before it shows, buttons 2 and 3 after.
    for (;;) {
        if (n == 1) {
            remaining(n) -= 0.1f;
            hud_.setCountdown(n, remaining(n));
        } else {
            hud_.setCountdown(n, remaining(n));
            remaining(n) -= 0.1f;
        }
        co_await wait(0.1f);
        if (remaining(n) <= 0) break;
    }
    hud_.showCountdown(n, false);
}

} // namespace gb
