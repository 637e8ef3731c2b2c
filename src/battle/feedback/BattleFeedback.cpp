#include "battle/feedback/BattleFeedback.h"

#include "battle/BattleUi.h"
#include "data/DataGame.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <algorithm>

namespace gb {

void FeedbackFields::visitFeedback(Fields& f) {
    f("fxHpMain", fxHpMain)("fxHpEnemy", fxHpEnemy)("fxHpCritical", fxHpCritical);
}

void BattleFeedback::prepare(int monsters) {
    // A number lasts a second: about one for every monster hit, a critical one for every fourth,
    // and the hero's own losses for every other one attacking him.
    pool::reserve(t_.fxHpMain, std::max(24, monsters));
    pool::reserve(t_.fxHpCritical, std::max(8, monsters / 4));
    pool::reserve(t_.fxHpEnemy, std::max(8, monsters / 2));
}

void BattleFeedback::showNumber(HitNumber kind, Vec2 at, int count) {
    const TemplateRef& t = kind == HitNumber::HeroLoss    ? t_.fxHpEnemy
                           : kind == HitNumber::EnemyLoss ? t_.fxHpMain
                                                          : t_.fxHpCritical;
    // Numbers come and go by the dozen in a fight: they are shown again from a pool.
    GameObject* o = pool::take(t, {at, 0}, &owner_.gameObject());
    if (!o) return;
    ++numbersShown_;
    // Appended, not prepended: GCC 12 at -O3 takes "-" + std::string for an overlapping copy.
    std::string text = "-";
    text += std::to_string(count);
    ui::setText(ObjectRef(o->child(0)), text);
    pool::give(*o, 1);
}

void BattleFeedback::notice(const std::string& english, const std::string& vietnamese) {
    if (DataGame::ins) DataGame::ins->HienThongBao(english, vietnamese);
}

} // namespace gb
