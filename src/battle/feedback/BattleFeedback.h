#pragma once
// What the battle tells the player in passing: the floating numbers of lost
// health, each a template instance with a text as its child 0 that lives one
// second of game time under the battle controller's object, and the short
// notices in the player's language.

#include "battle/context/BattleContext.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <string>

namespace gb {

class Component;
class Fields;

struct FeedbackFields {
    // The three number templates. A hero's loss shows in the enemy-hit style
    // and the other way round, as the templates were drawn.
    TemplateRef fxHpMain, fxHpEnemy, fxHpCritical;

    void visitFeedback(Fields& f);
};

class BattleFeedback {
public:
    BattleFeedback(Component& owner, FeedbackFields& templates) : owner_(owner), t_(templates) {}

    // Builds the numbers a busy fight shows at once, before the first hit.
    // Numbers ready for a fight of `monsters` at once (0: the few of any fight).
    void prepare(int monsters = 0);
    // "-count" at a world point, in the style of its kind.
    void showNumber(HitNumber kind, Vec2 at, int count);
    // Numbers shown since the battle began (the stress battle tells hit frames by it).
    std::uint64_t numbersShown() const { return numbersShown_; }
    // A notice for one second of game time.
    void notice(const std::string& english, const std::string& vietnamese);

private:
    Component& owner_;
    FeedbackFields& t_;
    std::uint64_t numbersShown_ = 0;
};

} // namespace gb
