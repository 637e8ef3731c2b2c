/*
 * Keeps one unowned pointer to the battle in progress; enter overwrites it unconditionally, so the
 * latest caller wins.
 */
#include "battle/context/BattleContext.h"

namespace gb {
namespace {
BattleContext* g_current = nullptr;
} // namespace

BattleContext* BattleContext::current() {
    return g_current;
}

void BattleContext::enter(BattleContext* battle) {
    g_current = battle;
}

void BattleContext::leave(const BattleContext* battle) {
    if (g_current == battle) g_current = nullptr;
}

} // namespace gb
