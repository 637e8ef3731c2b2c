#pragma once
// A stand-in for the battle, for tests of the fighters alone: it holds combat
// numbers the test sets and writes down, in order, every event the fighters
// report. It is the current battle context while it lives.

#include "battle/context/BattleContext.h"

#include <string>
#include <vector>

namespace gb::test {

class FakeBattle : public BattleContext {
public:
    FakeBattle() { BattleContext::enter(this); }
    ~FakeBattle() { BattleContext::leave(this); }
    FakeBattle(const FakeBattle&) = delete;
    FakeBattle& operator=(const FakeBattle&) = delete;

    struct Number {
        HitNumber kind;
        Vec2 at;
        int count;
    };

    CombatNumbers n;
    TemplateRef heal;
    std::vector<std::string> events; // "monsterDied", "heroHealth 940", ...
    std::vector<Number> shown;
    std::vector<Vec2> loot;
    bool won = false; // what levelIsWon() answers

    const CombatNumbers& numbers() const override { return n; }
    void showNumber(HitNumber kind, Vec2 at, int count) override { shown.push_back({kind, at, count}); }
    void heroHealthChanged(int hp) override { events.push_back("heroHealth " + std::to_string(hp)); }
    void skillAsked(int skill) override { events.push_back("skill " + std::to_string(skill)); }
    void heroDied() override { events.push_back("heroDied"); }
    void strongHitShake() override { events.push_back("shake"); }
    bool levelIsWon() const override { return won; }
    void heroHealed(int amount) override { events.push_back("heroHealed " + std::to_string(amount)); }
    void manaRestored(int amount) override { events.push_back("manaRestored " + std::to_string(amount)); }
    void diamondPicked(int id) override { events.push_back("diamondPicked " + std::to_string(id)); }
    void monsterDied() override { events.push_back("monsterDied"); }
    void dropLoot(Vec2 at) override {
        events.push_back("dropLoot");
        loot.push_back(at);
    }
    void grantKillExp() override { events.push_back("grantKillExp"); }
    void grantBossExp() override { events.push_back("grantBossExp"); }
    void bossHealthChanged(float hp, float max) override {
        events.push_back("bossHealth " + std::to_string(static_cast<int>(hp)) + "/" +
                         std::to_string(static_cast<int>(max)));
    }
    void levelWon() override { events.push_back("levelWon"); }
    TemplateRef healEffect() const override { return heal; }
};

} // namespace gb::test
